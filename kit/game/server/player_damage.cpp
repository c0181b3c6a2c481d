// The player's damage path: what a hit does to health, and what it leaves for the HUD.
#include "player.h"
#include "takedamageinfo.h"
#include "tier1/convar.h"

float CBasePlayer::OnTakeDamage(const CTakeDamageInfo& info) {
  if (!m_takedamage || !IsAlive()) return 0.0f;
  // This game has no armour, so nothing is absorbed and m_DmgSave stays as it is.
  m_DmgTake += info.m_flDamage;
  m_DmgOrigin = info.m_vecDamagePosition;
  m_bitsDamageType |= info.m_bitsDamageType;
  const int health = ConVarFloatToInt(static_cast<float>(m_iHealth) - info.m_flDamage);
  m_iHealth = health > 0 ? health : 0;
  if (m_iHealth == 0) Event_Killed(info);
  return info.m_flDamage;
}

void CBasePlayer::Event_Killed(const CTakeDamageInfo&) {
  m_lifeState = LIFE_DEAD;
  m_takedamage = 0;
}
