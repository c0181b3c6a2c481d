// The kit's movement steps. CGameMovement::GroundMove is the game's
// (game/shared/gamemovement_viewbob.cpp).
#include "gamemovement.h"

#include <cmath>

#include "baseplayer_shared.h"
#include "globalvars.h"
#include "shareddefs.h"
#include "tier1/convar.h"

ConVar sv_gravity("sv_gravity", "800", FCVAR_REPLICATED, "World gravity.");
ConVar sv_accelerate("sv_accelerate", "10", FCVAR_REPLICATED, "");
ConVar sv_airaccelerate("sv_airaccelerate", "10", FCVAR_REPLICATED, "");
ConVar sv_friction("sv_friction", "4", FCVAR_REPLICATED, "World friction.");
ConVar sv_stopspeed("sv_stopspeed", "100", FCVAR_REPLICATED, "Minimum stopping speed when on ground.");
// Last of this file: the game's view-bob variables follow it in link order (game/CMakeLists.txt).
ConVar option_duck_method("option_duck_method", "0", FCVAR_NONE, "");

namespace {

// Height in units that a jump reaches under sv_gravity; CheckJumpButton turns it into a take-off
// speed.
constexpr float kJumpHeight = 45.0f;
constexpr float kAirWishSpeedCap = 30.0f;
constexpr float kMinGroundNormalZ = 0.7f;
// Above this upward speed the player is leaving the ground, not standing on it.
constexpr float kLeaveGroundSpeed = 140.0f;
constexpr float kPunchDamping = 10.0f;
constexpr float kPunchSpring = 60.0f;
constexpr int kMaxBumps = 4;

float Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool IsZero(const QAngle& a) { return a.x == 0.0f && a.y == 0.0f && a.z == 0.0f; }

}  // namespace

// Angles are in degrees: x is pitch, y yaw and z roll, and a positive pitch looks down. All zeros
// give forward (1, 0, 0), right (0, -1, 0) and up (0, 0, 1). Any output may be null.
void AngleVectors(const QAngle& angles, Vector* forward, Vector* right, Vector* up) {
  constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
  const float sp = std::sin(angles.x * kDegToRad), cp = std::cos(angles.x * kDegToRad);
  const float sy = std::sin(angles.y * kDegToRad), cy = std::cos(angles.y * kDegToRad);
  const float sr = std::sin(angles.z * kDegToRad), cr = std::cos(angles.z * kDegToRad);
  if (forward) *forward = Vector(cp * cy, cp * sy, -sp);
  if (right) *right = Vector(-sr * sp * cy + cr * sy, -sr * sp * sy - cr * cy, -sr * cp);
  if (up) *up = Vector(cr * sp * cy + sr * sy, cr * sp * sy - sr * cy, cr * cp);
}

// Returns the length from before the scaling, which callers use as the wish speed. A zero vector
// stays zero, so no division by zero occurs.
float VectorNormalize(Vector& v) {
  const float length = v.Length();
  if (length != 0.0f) {
    const float inv = 1.0f / length;
    v = v * inv;
  }
  return length;
}

void CGameMovement::SetCurrent(CBasePlayer* p, CMoveData* move) {
  player = p;
  mv = move;
}

// The steps reach the player and the move data through members set here, which are valid only
// until this call returns.
void CGameMovement::ProcessMovement(CBasePlayer* p, CMoveData* move) {
  SetCurrent(p, move);
  PlayerMove();
  SetCurrent(nullptr, nullptr);
}

void CGameMovement::PlayerMove() {
  // Runs ahead of the switch, so the view punch decays for move types that are not simulated too.
  CheckParameters();
  switch (player->m_MoveType) {
    case MOVETYPE_ISOMETRIC:
    case MOVETYPE_WALK:
      CategorizePosition();
      WalkModeMove();
      break;
    default:
      // The other move types are not simulated by this movement code.
      break;
  }
}

void CGameMovement::CheckParameters() {
  // The command may not ask for more than the player's maximum speed.
  const float maxSpeed = mv->m_flMaxSpeed;
  const float asked =
      mv->m_flForwardMove * mv->m_flForwardMove + mv->m_flSideMove * mv->m_flSideMove + mv->m_flUpMove * mv->m_flUpMove;
  if (asked != 0.0f && asked > maxSpeed * maxSpeed) {
    // Scaling all three by one ratio keeps the direction: with a maximum of 200, a request of 400
    // forward and 300 sideways (length 500) is scaled by 0.4 to 160 and 120.
    const float ratio = maxSpeed / std::sqrt(asked);
    mv->m_flForwardMove *= ratio;
    mv->m_flSideMove *= ratio;
    mv->m_flUpMove *= ratio;
  }
  DecayPunchAngle();
}

void CGameMovement::DecayPunchAngle() {
  // A damped spring pulls the punch back to rest; the punch velocity drives it.
  const float dt = gpGlobals->frametime;
  QAngle angle = player->m_Local.m_vecPunchAngle;
  QAngle velocity = player->m_Local.m_vecPunchAngleVel;
  if (dt == 0.0f || (IsZero(angle) && IsZero(velocity))) return;
  // The angle moves by the old velocity first, and the spring then pulls on the new angle. With a
  // frame of 0.015 s, an angle of 2 at rest stays 2 and its velocity becomes -1.8.
  angle += velocity * dt;
  float damping = 1.0f - kPunchDamping * dt;
  // A frame longer than 0.1 s would make the factor negative and reverse the velocity instead of
  // damping it.
  if (damping < 0.0f) damping = 0.0f;
  velocity = velocity * damping - angle * (kPunchSpring * dt);
  player->m_Local.m_vecPunchAngle = angle;
  player->m_Local.m_vecPunchAngleVel = velocity;
}

// Relies on CategorizePosition having just set the ground entity. A water jump comes first, then
// swimming, and only then walking or falling.
void CGameMovement::WalkModeMove() {
  if (player->m_flWaterJumpTime != 0.0f) {
    WaterJump();
    return;
  }
  if (player->m_nWaterLevel >= 2) {
    WaterMove();
    return;
  }
  // Tested before the ground checks: a successful jump clears the ground entity, so this same
  // frame skips friction and takes the air branch.
  if (mv->m_nButtons & IN_JUMP) CheckJumpButton();
  if (player->m_hGroundEntity.Get()) {
    // Cleared before Friction, which works on the full length of the velocity, so that vertical
    // speed does not add to the drop.
    mv->m_vecVelocity.z = 0.0f;
    Friction();
  }
  if (player->m_hGroundEntity.Get()) {
    GroundMove();
  } else {
    // Half of the frame's gravity goes in before the move and half after, so the move uses the
    // average velocity of the frame. At 800 gravity and 0.015 s that is 6 units per second each
    // time.
    StartGravity();
    AirMove();
    FinishGravity();
  }
  // The move may have landed the player or carried them off an edge, so the ground is looked up
  // again and the falling speed dropped on landing.
  CategorizePosition();
  if (player->m_hGroundEntity.Get()) mv->m_vecVelocity.z = 0.0f;
}

void CGameMovement::AirMove() {
  Vector forward, right;
  AngleVectors(mv->m_vecViewAngles, &forward, &right, nullptr);
  // Flattened and then normalised again, so that looking up or down does not weaken the air
  // control.
  forward.z = 0.0f;
  right.z = 0.0f;
  VectorNormalize(forward);
  VectorNormalize(right);
  Vector wishdir(forward.x * mv->m_flForwardMove + right.x * mv->m_flSideMove,
                 forward.y * mv->m_flForwardMove + right.y * mv->m_flSideMove, 0.0f);
  float wishspeed = VectorNormalize(wishdir);
  if (wishspeed > mv->m_flMaxSpeed) wishspeed = mv->m_flMaxSpeed;
  AirAccelerate(wishdir, wishspeed, sv_airaccelerate.GetFloat());
  // The base velocity counts for the move only; it is taken out again so that it does not add up
  // from frame to frame.
  mv->m_vecVelocity += player->m_vecBaseVelocity;
  TryPlayerMove();
  mv->m_vecVelocity -= player->m_vecBaseVelocity;
}

void CGameMovement::WaterMove() {
  // Swimming: no gravity, the wish velocity in the full view direction, slowed like walking.
  Vector forward, right, up;
  AngleVectors(mv->m_vecViewAngles, &forward, &right, &up);
  Vector wishdir = forward * mv->m_flForwardMove + right * mv->m_flSideMove + up * mv->m_flUpMove;
  float wishspeed = VectorNormalize(wishdir);
  if (wishspeed > mv->m_flMaxSpeed) wishspeed = mv->m_flMaxSpeed;
  Friction();
  Accelerate(wishdir, wishspeed, sv_accelerate.GetFloat());
  TryPlayerMove();
  CategorizePosition();
}

void CGameMovement::WaterJump() {
  // Out of the water over a ledge: keep the velocity until the time runs out.
  player->m_flWaterJumpTime -= gpGlobals->frametime;
  if (player->m_flWaterJumpTime < 0.0f) player->m_flWaterJumpTime = 0.0f;
  TryPlayerMove();
}

bool CGameMovement::CheckJumpButton() {
  if (!player->m_hGroundEntity.Get()) return false;
  // Holding the button does not jump again on landing: only a new press does.
  if (mv->m_nOldButtons & IN_JUMP) return false;
  // Without this, WalkModeMove would take the ground branch and zero the upward speed set below.
  SetGroundEntity(nullptr);
  // The speed that just reaches kJumpHeight, from v * v = 2 * g * h: at 800 gravity, sqrt(72000)
  // is about 268. That is above kLeaveGroundSpeed, so the next ground check does not put the
  // player back down.
  mv->m_vecVelocity.z = std::sqrt(2.0f * sv_gravity.GetFloat() * kJumpHeight);
  return true;
}

void CGameMovement::Friction() {
  const float speed = mv->m_vecVelocity.Length();
  if (speed < 0.1f) return;
  // Below sv_stopspeed the drop is that of sv_stopspeed, so slow movement ends instead of fading
  // out endlessly. With the defaults and 0.015 s, a speed of 200 loses 12, while 50 loses 6 and
  // not 3.
  const float control = speed < sv_stopspeed.GetFloat() ? sv_stopspeed.GetFloat() : speed;
  const float drop = control * sv_friction.GetFloat() * gpGlobals->frametime;
  float newspeed = speed - drop;
  if (newspeed < 0.0f) newspeed = 0.0f;
  mv->m_vecVelocity = mv->m_vecVelocity * (newspeed / speed);
}

void CGameMovement::Accelerate(const Vector& wishdir, float wishspeed, float accel) {
  // Only the speed already held along wishdir counts, so a change of direction can still
  // accelerate at full speed. With a wish speed of 200, an accel of 10 and 0.015 s, a frame adds
  // up to 30, but only 10 when 190 is already held.
  const float addspeed = wishspeed - Dot(mv->m_vecVelocity, wishdir);
  if (addspeed <= 0.0f) return;
  float accelspeed = accel * gpGlobals->frametime * wishspeed;
  if (accelspeed > addspeed) accelspeed = addspeed;
  mv->m_vecVelocity += wishdir * accelspeed;
}

void CGameMovement::AirAccelerate(const Vector& wishdir, float wishspeed, float accel) {
  // The cap limits the speed reached along wishdir, while the rate below uses the uncapped wish
  // speed. For a wish speed of 200 with 10 already held along wishdir, the room is 20, which cuts
  // the computed 30 to 20.
  const float capped = wishspeed > kAirWishSpeedCap ? kAirWishSpeedCap : wishspeed;
  const float addspeed = capped - Dot(mv->m_vecVelocity, wishdir);
  if (addspeed <= 0.0f) return;
  float accelspeed = accel * gpGlobals->frametime * wishspeed;
  if (accelspeed > addspeed) accelspeed = addspeed;
  mv->m_vecVelocity += wishdir * accelspeed;
}

// Moves the origin through the frame's time, sliding along what it hits, and returns how many
// times it was blocked. Each bump adds at most one plane, so the array of kMaxBumps cannot
// overflow.
int CGameMovement::TryPlayerMove() {
  Vector planes[kMaxBumps];
  int numPlanes = 0;
  float timeLeft = gpGlobals->frametime;
  int blocked = 0;
  for (int bump = 0; bump < kMaxBumps && timeLeft > 0.0f; ++bump) {
    if (mv->m_vecVelocity.x == 0.0f && mv->m_vecVelocity.y == 0.0f && mv->m_vecVelocity.z == 0.0f) break;
    const Vector end = mv->m_vecAbsOrigin + mv->m_vecVelocity * timeLeft;
    trace_t pm;
    TracePlayerBBox(mv->m_vecAbsOrigin, end, PlayerSolidMask(), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
    if (pm.allsolid) {
      // Enclosed in solid from start to end: the origin stays put, and the speed is dropped so
      // that it does not build up while stuck.
      mv->m_vecVelocity.Zero();
      return blocked + 1;
    }
    if (pm.fraction > 0.0f) mv->m_vecAbsOrigin = pm.endpos;
    if (pm.fraction == 1.0f) break;
    ++blocked;
    // The rest of the frame is spent on the clipped velocity: 0.015 s blocked at fraction 0.4
    // leaves 0.009 s.
    timeLeft -= timeLeft * pm.fraction;
    planes[numPlanes++] = pm.planeNormal;
    // Slide along every surface hit so far; the world's faces are axis-aligned, so clipping
    // against each in turn never pushes back into another.
    for (int i = 0; i < numPlanes; ++i) {
      const float into = Dot(mv->m_vecVelocity, planes[i]);
      // Removes only the part that points into the surface: (100, 0, -50) against a floor normal
      // of (0, 0, 1) becomes (100, 0, 0). A velocity leading away is untouched.
      if (into < 0.0f) mv->m_vecVelocity -= planes[i] * into;
    }
  }
  return blocked;
}

void CGameMovement::StepMove(const Vector&, const trace_t&) {
  // Try the move as it is, and again lifted by a step and put back down; keep whichever
  // gets farther along the ground.
  const Vector startOrigin = mv->m_vecAbsOrigin;
  const Vector startVelocity = mv->m_vecVelocity;

  TryPlayerMove();
  const Vector flatOrigin = mv->m_vecAbsOrigin;
  const Vector flatVelocity = mv->m_vecVelocity;

  // The second attempt must start from the same state as the first, or the two distances could not
  // be compared.
  mv->m_vecAbsOrigin = startOrigin;
  mv->m_vecVelocity = startVelocity;
  trace_t pm;
  Vector up = startOrigin;
  up.z += kStepSize;
  TracePlayerBBox(startOrigin, up, PlayerSolidMask(), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
  // A low ceiling shortens the lift, and the stepped move then runs from the height it reached.
  if (!pm.startsolid) mv->m_vecAbsOrigin = pm.endpos;
  TryPlayerMove();
  Vector down = mv->m_vecAbsOrigin;
  // Reaches slightly farther down than the full lift, so that a floor at the starting height still
  // registers as a hit.
  down.z -= kStepSize + CMovementWorld::kDistEpsilon;
  TracePlayerBBox(mv->m_vecAbsOrigin, down, PlayerSolidMask(), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
  if (!pm.startsolid) mv->m_vecAbsOrigin = pm.endpos;

  // Refers to the downward trace: a stepped move that ends over a drop or on a steep face is
  // thrown away. A tie in distance goes to the plain move.
  const bool landed = pm.fraction < 1.0f && pm.planeNormal.z >= kMinGroundNormalZ;
  const float flatDist = (flatOrigin - startOrigin).Length2D();
  const float stepDist = (mv->m_vecAbsOrigin - startOrigin).Length2D();
  if (!landed || stepDist <= flatDist) {
    mv->m_vecAbsOrigin = flatOrigin;
    mv->m_vecVelocity = flatVelocity;
    return;
  }
  // Along the ground the stepped move's velocity holds; the vertical one is the plain move's.
  mv->m_vecVelocity.z = flatVelocity.z;
}

void CGameMovement::StayOnGround() {
  // Keep the feet on the ground over small drops instead of leaving it for a frame.
  Vector start = mv->m_vecAbsOrigin;
  start.z += 2.0f;
  Vector end = mv->m_vecAbsOrigin;
  end.z -= kStepSize;
  trace_t pm;
  // Rises up to 2 units first, so that the downward trace starts clear of the floor the player is
  // resting on.
  TracePlayerBBox(mv->m_vecAbsOrigin, start, PlayerSolidMask(), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
  start = pm.endpos;
  TracePlayerBBox(start, end, PlayerSolidMask(), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
  // A fraction of 1 means no floor within a step's height below, so the player is left to fall; 0
  // means the trace was blocked at once and there is nowhere to move to.
  if (pm.fraction > 0.0f && pm.fraction < 1.0f && !pm.startsolid && pm.planeNormal.z >= kMinGroundNormalZ) {
    mv->m_vecAbsOrigin = pm.endpos;
  }
}

void CGameMovement::CategorizePosition() {
  // A rising player may still be within 2 units of the floor just after a jump, and the probe
  // below would ground them again.
  if (mv->m_vecVelocity.z > kLeaveGroundSpeed) {
    SetGroundEntity(nullptr);
    return;
  }
  Vector below = mv->m_vecAbsOrigin;
  // Only a probe: the origin is not moved, so the player can count as grounded while up to 2 units
  // above the floor.
  below.z -= 2.0f;
  trace_t pm;
  TracePlayerBBox(mv->m_vecAbsOrigin, below, PlayerSolidMask(), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
  const bool onGround = pm.DidHit() && !pm.startsolid && pm.planeNormal.z >= kMinGroundNormalZ;
  SetGroundEntity(onGround ? pm.m_pEnt : nullptr);
}

void CGameMovement::StartGravity() { mv->m_vecVelocity.z -= 0.5f * sv_gravity.GetFloat() * gpGlobals->frametime; }

void CGameMovement::FinishGravity() { mv->m_vecVelocity.z -= 0.5f * sv_gravity.GetFloat() * gpGlobals->frametime; }

unsigned int CGameMovement::PlayerSolidMask(bool) const { return MASK_PLAYERSOLID; }

// The mask and the collision group are ignored here: the trace depends on the box and the path
// alone.
void CGameMovement::TracePlayerBBox(const Vector& start, const Vector& end, unsigned int, int, trace_t& pm) const {
  MovementWorld().TraceBox(start, end, kPlayerMins, kPlayerMaxs, pm);
}

void CGameMovement::SetGroundEntity(CBaseEntity* ground) { player->m_hGroundEntity = ground; }

// Works on a copy: the command and the player's state go into a CMoveData, and position and
// velocity return to the player only after the whole move. Until then the player's own origin and
// velocity are those from before the move.
void RunPlayerMovement(CBasePlayer* player, const CUserCmd& cmd) {
  CMoveData move;
  move.m_vecViewAngles = cmd.viewangles;
  move.m_flForwardMove = cmd.forwardmove;
  move.m_flSideMove = cmd.sidemove;
  move.m_flUpMove = cmd.upmove;
  move.m_nButtons = cmd.buttons;
  move.m_nOldButtons = player->m_nOldButtons;
  move.m_flMaxSpeed = player->m_flMaxspeed;
  move.m_vecVelocity = player->GetAbsVelocity();
  move.m_vecAbsOrigin = player->GetAbsOrigin();
  g_pGameMovement->ProcessMovement(player, &move);
  player->SetAbsOrigin(move.m_vecAbsOrigin);
  player->SetAbsVelocity(move.m_vecVelocity);
  // Kept for the next command, where CheckJumpButton compares against it to tell a new press from
  // a held button.
  player->m_nOldButtons = move.m_nButtons;
}
