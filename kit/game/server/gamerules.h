// The game rules: what the HUD is told about damage, and the skill level.
#pragma once

#include "shareddefs.h"  // the damage types

enum { SKILL_EASY = 1, SKILL_MEDIUM = 2, SKILL_HARD = 3 };

class CGameRules {
 public:
  // Damage types that the HUD shows.
  int Damage_GetShowOnHud() const;
  // Damage types that last over time, kept after the HUD has been told.
  int Damage_GetTimeBased() const;
  // The console's `skill`, held to SKILL_EASY..SKILL_HARD.
  int GetSkillLevel() const;
};

extern CGameRules* g_pGameRules;
