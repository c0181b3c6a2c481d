#include "movetrace.h"

#include <limits>

namespace {

constexpr float kFloorExtent = 65536.0f;
// The walls stand on the floor's rim, inside its extent, so that a player stopped by one still
// stands on the floor; they are far too high to jump.
constexpr float kWallThickness = 16.0f;

struct Contact {
  float enter;  // fraction of the sweep at which the box is entered
  int axis;     // the axis of the face that is entered
  bool startInside;
};

// Sweeps a point from start by delta against the box [lo, hi]. Touching a face, or sliding
// along it, is not a contact; entering through it is.
bool SweepPoint(const Vector& start, const Vector& delta, const Vector& lo, const Vector& hi, Contact* contact) {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (delta[i] == 0.0f) {
      if (start[i] <= lo[i] || start[i] >= hi[i]) return false;
      continue;
    }
    const float t1 = (lo[i] - start[i]) / delta[i];
    const float t2 = (hi[i] - start[i]) / delta[i];
    const float tNear = t1 < t2 ? t1 : t2;
    const float tFar = t1 < t2 ? t2 : t1;
    if (tNear > enter) {
      enter = tNear;
      axis = i;
    }
    if (tFar < exit) exit = tFar;
  }
  if (enter >= exit || exit <= 0.0f || enter > 1.0f) return false;
  contact->enter = enter;
  contact->axis = axis;
  contact->startInside = enter < 0.0f;
  return true;
}

}  // namespace

void CMovementWorld::Reset() {
  m_nBoxes = 0;
  AddBox(Vector(-kFloorExtent, -kFloorExtent, -kFloorExtent), Vector(kFloorExtent, kFloorExtent, 0.0f));
  const float inner = kFloorExtent - kWallThickness;
  AddBox(Vector(inner, -kFloorExtent, 0.0f), Vector(kFloorExtent, kFloorExtent, kFloorExtent));
  AddBox(Vector(-kFloorExtent, -kFloorExtent, 0.0f), Vector(-inner, kFloorExtent, kFloorExtent));
  AddBox(Vector(-kFloorExtent, inner, 0.0f), Vector(kFloorExtent, kFloorExtent, kFloorExtent));
  AddBox(Vector(-kFloorExtent, -kFloorExtent, 0.0f), Vector(kFloorExtent, -inner, kFloorExtent));
}

bool CMovementWorld::AddBox(const Vector& mins, const Vector& maxs) {
  if (m_nBoxes >= kMaxBoxes) return false;
  m_Boxes[m_nBoxes++] = Box{mins, maxs};
  return true;
}

void CMovementWorld::TraceBox(const Vector& start, const Vector& end, const Vector& mins, const Vector& maxs,
                              trace_t& tr) const {
  tr = trace_t();
  tr.startpos = start;
  tr.endpos = end;
  const Vector delta = end - start;
  bool hit = false;
  Contact best{2.0f, -1, false};
  for (int b = 0; b < m_nBoxes; ++b) {
    // The box grown by the swept box's extents, so that the sweep becomes a point's.
    const Vector lo = m_Boxes[b].mins - maxs;
    const Vector hi = m_Boxes[b].maxs - mins;
    Contact contact;
    if (!SweepPoint(start, delta, lo, hi, &contact)) continue;
    if (contact.startInside) {
      tr.startsolid = tr.allsolid = true;
      tr.fraction = 0.0f;
      tr.endpos = start;
      tr.m_pEnt = MovementWorldEntity();
      return;
    }
    if (!hit || contact.enter < best.enter) best = contact;
    hit = true;
  }
  if (!hit) return;
  const float length = delta.Length();
  float fraction = best.enter - kDistEpsilon / length;
  if (fraction < 0.0f) fraction = 0.0f;
  tr.fraction = fraction;
  tr.endpos = start + delta * fraction;
  tr.planeNormal = Vector();
  tr.planeNormal[best.axis] = delta[best.axis] > 0.0f ? -1.0f : 1.0f;
  tr.m_pEnt = MovementWorldEntity();
}

CMovementWorld& MovementWorld() {
  static CMovementWorld world;
  return world;
}
