#include "player.h"

#include <cstdio>

#include "entityfactory.h"
#include "entitylist.h"
#include "globalvars.h"

extern CGlobalVars* gpGlobals;

CBasePlayer::CBasePlayer() = default;
CBasePlayer::~CBasePlayer() = default;

void CBasePlayer::SetPlayerName(const char* name) { snprintf(m_szNetname, sizeof(m_szNetname), "%s", name); }

void CBasePlayer::Spawn() {
  m_iHealth = 100;
  m_iMaxHealth = 100;
  m_lifeState = LIFE_ALIVE;
  m_takedamage = 1;
  m_nImpulse = 0;
  m_Local.m_vecPunchAngle = QAngle();
  m_Local.m_vecPunchAngleVel = QAngle();
  InitMovementState();
  UpdateClientState();
}

void CBasePlayer::PutOnSuit(bool) { m_Local.m_bWearingSuit = true; }

void CBasePlayer::PostThink() { HandleImpulse(); }

CBasePlayer* UTIL_PlayerByIndex(int index) {
  if (index < 1 || index > gpGlobals->maxClients) return nullptr;
  CBaseEntity* entity = gEntList.GetEntityByIndex(index);
  return entity && entity->IsPlayer() ? static_cast<CBasePlayer*>(entity) : nullptr;
}

CBasePlayer* UTIL_GetLocalPlayer() { return UTIL_PlayerByIndex(1); }
