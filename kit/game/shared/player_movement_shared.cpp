// The player's movement state and view punch, the same in both modules.
#include "baseplayer_shared.h"
#include "movehooks.h"
#include "tier1/convar.h"

extern ConVar sv_suppress_viewpunch;

namespace {

constexpr float kPlayerMaxSpeed = 320.0f;
constexpr float kViewPunchGain = 20.0f;

}  // namespace

void CBasePlayer::InitMovementState() {
  m_MoveType = MOVETYPE_WALK;
  m_nWaterLevel = 0;
  m_flWaterJumpTime = 0.0f;
  m_hGroundEntity = nullptr;
  m_vecBaseVelocity.Zero();
  m_hVehicle = nullptr;
  m_nOldButtons = 0;
  m_flMaxspeed = kPlayerMaxSpeed;
  // The spawn point: standing on the floor at the world's origin.
  SetAbsOrigin(Vector());
  SetAbsVelocity(Vector());
}

void CBasePlayer::AddViewPunch(const QAngle& angle) {
  if (sv_suppress_viewpunch.GetInt() != 0 || IsInAVehicle()) return;
  const QAngle& velocity = m_Local.m_vecPunchAngleVel;
  m_Local.m_vecPunchAngleVel = QAngle(velocity.x + kViewPunchGain * angle.x, velocity.y + kViewPunchGain * angle.y,
                                      velocity.z + kViewPunchGain * angle.z);
}
