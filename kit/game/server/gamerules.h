// The game rules: what the HUD is told about damage, and the skill level.
#pragma once

// Damage types (bits of CTakeDamageInfo's type and the player's m_bitsDamageType).
#define DMG_GENERIC 0
#define DMG_CRUSH (1 << 0)
#define DMG_BULLET (1 << 1)
#define DMG_SLASH (1 << 2)
#define DMG_BURN (1 << 3)
#define DMG_FALL (1 << 5)
#define DMG_BLAST (1 << 6)
#define DMG_SHOCK (1 << 8)
#define DMG_DROWN (1 << 14)
#define DMG_PARALYZE (1 << 15)
#define DMG_NERVEGAS (1 << 16)
#define DMG_POISON (1 << 17)
#define DMG_RADIATION (1 << 18)
#define DMG_DROWNRECOVER (1 << 19)
#define DMG_ACID (1 << 20)
#define DMG_SLOWBURN (1 << 21)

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
