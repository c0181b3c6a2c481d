/*
 * Supplies two damage-type masks and a bounded skill level through one static object.
 */
#include "gamerules.h"

#include "hl2_convars.h"

int CGameRules::Damage_GetShowOnHud() const {
  return DMG_POISON | DMG_ACID | DMG_DROWN | DMG_BURN | DMG_SLOWBURN | DMG_NERVEGAS | DMG_RADIATION | DMG_SHOCK;
}

int CGameRules::Damage_GetTimeBased() const {
  return DMG_PARALYZE | DMG_NERVEGAS | DMG_POISON | DMG_RADIATION | DMG_DROWNRECOVER | DMG_ACID | DMG_SLOWBURN;
}

int CGameRules::GetSkillLevel() const {
  const int level = skill.GetInt();
  // Out-of-range settings go to the nearest end: 0 becomes 1 and 7 becomes 3.
  return level < SKILL_EASY ? SKILL_EASY : (level > SKILL_HARD ? SKILL_HARD : level);
}

static CGameRules s_GameRules;
CGameRules* g_pGameRules = &s_GameRules;
