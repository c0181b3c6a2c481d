/*
 * Runs one command of local prediction on a clock derived from the player's own tick count, then
 * keeps the punch velocity it arrived at, because the next snapshot overwrites the networked one.
 */
#include "c_baseplayer.h"

#include "cdll_int.h"
#include "cliententitylist.h"
#include "gamemovement.h"
#include "globalvars.h"

extern IVEngineClient* engine;

C_BasePlayer::C_BasePlayer() = default;
C_BasePlayer::~C_BasePlayer() = default;

void C_BasePlayer::Spawn() {
  m_iHealth = 100;
  m_lifeState = LIFE_ALIVE;
  m_Local.m_vecPunchAngle = QAngle();
  m_Local.m_vecPunchAngleVel = QAngle();
  InitMovementState();
}

void C_BasePlayer::PredictCommand(const CUserCmd& cmd, bool paused) {
  // At tick base 200 with 0.015 s per tick, curtime becomes 3.0.
  gpGlobals->curtime = static_cast<float>(m_nTickBase) * gpGlobals->interval_per_tick;
  gpGlobals->frametime = paused ? 0.0f : gpGlobals->interval_per_tick;
  m_nButtons = cmd.buttons;
  RunPlayerMovement(this, cmd);
  m_vecPredictedPunchAngleVel = m_Local.m_vecPunchAngleVel;
  // A paused command keeps the tick, so the next one runs at the same curtime.
  if (!paused) ++m_nTickBase;
}

C_BasePlayer* C_BasePlayer::GetLocalPlayer() {
  C_BaseEntity* entity = ClientEntityList().GetBaseEntity(engine->GetLocalPlayer());
  return entity && entity->IsPlayer() ? static_cast<C_BasePlayer*>(entity) : nullptr;
}
