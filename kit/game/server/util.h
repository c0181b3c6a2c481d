// Server helpers on entities.
#pragma once

#include "mathlib/vector.h"

class CBaseEntity;

// Sets the entity's collision bounds to the box. A box whose min lies above its max on any axis
// is a programming error: fatal, naming the entity ("<NULL>" for none).
void UTIL_SetCollisionBox(CBaseEntity* entity, const Vector& mins, const Vector& maxs);
