// The world as the movement code sees it: a walled floor and a few axis-aligned solid boxes, and a
// sweep of the player's bounding box through them. Each module holds its own copy, built the
// same way, so the server's movement and the client's prediction trace the same world.
#pragma once

#include "mathlib/vector.h"
#include "movehooks.h"

// The collision group of the player's own movement traces.
#define COLLISION_GROUP_PLAYER_MOVEMENT 8
// Contents that stop the player; every box of this world is solid to it.
#define MASK_PLAYERSOLID 0x1u

// The result of one sweep.
struct trace_t {
  Vector startpos;
  Vector endpos;
  float fraction = 1.0f;  // of the way from start to end that is free; exactly 1 when nothing was hit
  bool startsolid = false;
  bool allsolid = false;
  Vector planeNormal;  // of the surface that was hit
  CBaseEntity* m_pEnt = nullptr;

  bool DidHit() const { return fraction < 1.0f || startsolid; }
};

class CMovementWorld {
 public:
  static constexpr int kMaxBoxes = 32;
  // Sweeps stop this far short of a surface, so the next sweep never starts inside it.
  static constexpr float kDistEpsilon = 0.03125f;

  CMovementWorld() { Reset(); }

  // Back to the bare world: the floor, its top at z = 0 and reaching far in x and y, and a wall
  // along each of its four edges that keeps the player on it.
  void Reset();
  // Adds a solid box; false when the world is full.
  bool AddBox(const Vector& mins, const Vector& maxs);
  int BoxCount() const { return m_nBoxes; }

  // Sweeps a box (mins/maxs relative to its origin) from start to end.
  void TraceBox(const Vector& start, const Vector& end, const Vector& mins, const Vector& maxs, trace_t& tr) const;

 private:
  struct Box {
    Vector mins;
    Vector maxs;
  };
  Box m_Boxes[kMaxBoxes];
  int m_nBoxes = 0;
};

// This module's world.
CMovementWorld& MovementWorld();
