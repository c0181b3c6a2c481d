/*
 * Holds the base player's spawn, its work after movement and the lookup by entity index. A spawn
 * resets health, life state and view punch, then updates the client state and sends ResetHUD.
 * PostThink touches items before it acts on the stored impulse.
 */
#include "player.h"

#include <cstdio>

#include "entityfactory.h"
#include "entitylist.h"
#include "globalvars.h"
#include "hl2_convars.h"
#include "items.h"
#include "recipientfilter.h"
#include "usermessages.h"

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
  // A spawned player starts with a fresh HUD.
  CSingleUserRecipientFilter user(this);
  user.MakeReliable();
  UserMessageBegin(user, "ResetHUD");
  MessageEnd();
}

void CBasePlayer::PutOnSuit(bool) { m_Local.m_bWearingSuit = true; }

void CBasePlayer::PostThink() {
  TouchItems(this);
  HandleImpulse();
}

void CBasePlayer::HandleImpulse() {
  switch (m_nImpulse) {
    case 100:
      if (IsFlashlightLit()) {
        SwitchFlashlightOff();
      } else {
        SwitchFlashlightOn();
      }
      break;
    case 101:
      if (sv_cheats.GetInt() != 0) PutOnSuit(true);
      break;
    default:
      break;
  }
  // RunCommand overwrites the impulse only when a command carries one, so without this reset a
  // single 100 would toggle the flashlight on every later command.
  m_nImpulse = 0;
}

CBasePlayer* UTIL_PlayerByIndex(int index) {
  // Index 0 is the world entity, so players start at 1 and maxClients itself is still valid.
  if (index < 1 || index > gpGlobals->maxClients) return nullptr;
  CBaseEntity* entity = gEntList.GetEntityByIndex(index);
  return entity && entity->IsPlayer() ? static_cast<CBasePlayer*>(entity) : nullptr;
}

CBasePlayer* UTIL_GetLocalPlayer() { return UTIL_PlayerByIndex(1); }
