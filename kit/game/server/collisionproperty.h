// An entity's collision bounds, in its own space around its origin.
#pragma once

#include "mathlib/vector.h"

class CCollisionProperty {
 public:
  void SetCollisionBounds(const Vector& mins, const Vector& maxs) {
    m_vecMins = mins;
    m_vecMaxs = maxs;
  }
  const Vector& OBBMins() const { return m_vecMins; }
  const Vector& OBBMaxs() const { return m_vecMaxs; }

 private:
  Vector m_vecMins;
  Vector m_vecMaxs;
};
