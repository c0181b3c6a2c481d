// One hit of damage.
#pragma once

#include "mathlib/vector.h"

class CBaseEntity;

struct CTakeDamageInfo {
  float m_flDamage = 0.0f;
  int m_bitsDamageType = 0;    // DMG_* bits (shareddefs.h)
  Vector m_vecDamagePosition;  // where the damage came from
  CBaseEntity* m_pAttacker = nullptr;
};
