// The ground walk with the view bob: while the player walks on the ground, the view is punched
// in pitch and yaw by two sine waves of the current time whose amplitude grows with speed.
#include <cmath>

#include "baseplayer_shared.h"
#include "gamemovement.h"
#include "globalvars.h"
#include "shareddefs.h"
#include "tier1/convar.h"

ConVar cl_viewbob_enabled("cl_viewbob_enabled", "1", 0, "Oscillation Toggle", true, 0.0f, true, 1.0f);
ConVar cl_viewbob_timer("cl_viewbob_timer", "10", 0, "Speed of Oscillation");
ConVar cl_viewbob_scale("cl_viewbob_scale", "0.05", 0, "Magnitude of Oscillation");

namespace {

constexpr float kViewBobPitchFactor = 0.01f;
constexpr float kViewBobYawFactor = 0.0025f;

// Rounds to single precision, for certain. Without the barrier g++ 12 may keep a value that
// is rounded to float and then widened again in double (its default -fexcess-precision=fast
// allows that, and its SLP vectorizer has been seen doing it to two sines used side by side).
float RoundToFloat(double value) {
  float rounded = static_cast<float>(value);
#if defined(__x86_64__) || defined(__i386__)
  __asm__("" : "+x"(rounded));
#else
  volatile float stored = rounded;
  rounded = stored;
#endif
  return rounded;
}

// The products and square roots stay in double precision in both modules, so that the
// client's prediction of the bob matches the server's to the bit.
double Speed(const Vector& v) {
  const double x = v.x, y = v.y, z = v.z;
  return std::sqrt((x * x + y * y) + z * z);
}

}  // namespace

void CGameMovement::GroundMove() {
  // The view bob only adds to the punch velocity: the walk below reads nothing of it.
  if (cl_viewbob_enabled.GetInt() == 1 && !MovementIsPaused()) {
    const double t = gpGlobals->curtime;
    const float s1 = RoundToFloat(std::sin(static_cast<double>(cl_viewbob_timer.GetFloat()) * t));
    // Each speed reads the absolute velocity as the kit hands it out: recomputed first when it is
    // marked dirty.
    double speed = Speed(player->GetAbsVelocity());
    const float pitch = RoundToFloat(((speed * s1) * cl_viewbob_scale.GetFloat()) * kViewBobPitchFactor);
    const float s2 = RoundToFloat(std::sin((t + t) * cl_viewbob_timer.GetFloat()));
    speed = Speed(player->GetAbsVelocity());
    const float yaw = RoundToFloat(((speed * s2) * cl_viewbob_scale.GetFloat()) * kViewBobYawFactor);
    player->AddViewPunch(QAngle(pitch, yaw, 0.0f));
  }

  Vector forward, right, up;
  AngleVectors(mv->m_vecViewAngles, &forward, &right, &up);
  const CHandle<CBaseEntity> oldGround = player->m_hGroundEntity;
  const float fmove = mv->m_flForwardMove;
  const float smove = mv->m_flSideMove;

  if (forward.z != 0.0f) {
    forward.z = 0.0f;
    VectorNormalize(forward);
  }
  if (right.z != 0.0f) {
    right.z = 0.0f;
    VectorNormalize(right);
  }

  Vector wishdir(forward.x * fmove + right.x * smove, forward.y * fmove + right.y * smove, 0.0f);
  float wishspeed = VectorNormalize(wishdir);
  if (wishspeed != 0.0f && wishspeed > mv->m_flMaxSpeed) wishspeed = mv->m_flMaxSpeed;

  mv->m_vecVelocity.z = 0.0f;
  Accelerate(wishdir, wishspeed, sv_accelerate.GetFloat());
  mv->m_vecVelocity.z = 0.0f;

  mv->m_vecVelocity += player->m_vecBaseVelocity;
  if (mv->m_vecVelocity.Length() < 1.0f) {
    mv->m_vecVelocity.Zero();
    mv->m_vecVelocity -= player->m_vecBaseVelocity;
    return;
  }

  const Vector dest(mv->m_vecAbsOrigin.x + mv->m_vecVelocity.x * gpGlobals->frametime,
                    mv->m_vecAbsOrigin.y + mv->m_vecVelocity.y * gpGlobals->frametime, mv->m_vecAbsOrigin.z);
  trace_t pm;
  TracePlayerBBox(mv->m_vecAbsOrigin, dest, PlayerSolidMask(false), COLLISION_GROUP_PLAYER_MOVEMENT, pm);
  mv->m_outWishVel += wishdir * wishspeed;

  if (pm.fraction == 1.0f) {
    mv->m_vecAbsOrigin = pm.endpos;
    mv->m_vecVelocity -= player->m_vecBaseVelocity;
    StayOnGround();
    return;
  }
  if (!oldGround.Get() && player->m_nWaterLevel == 0) {
    mv->m_vecVelocity -= player->m_vecBaseVelocity;
    return;
  }
  if (player->m_flWaterJumpTime != 0.0f) {
    mv->m_vecVelocity -= player->m_vecBaseVelocity;
    return;
  }
  StepMove(dest, pm);
  mv->m_vecVelocity -= player->m_vecBaseVelocity;
  StayOnGround();
}
