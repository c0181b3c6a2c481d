/*
 * Checks a box on each axis before giving it to the entity; equal min and max pass, and a null
 * entity still gets the check.
 */
#include "util.h"

#include "baseentity.h"
#include "tier0/dbg.h"

void UTIL_SetCollisionBox(CBaseEntity* entity, const Vector& mins, const Vector& maxs) {
  const float minAxis[3] = {mins.x, mins.y, mins.z};
  const float maxAxis[3] = {maxs.x, maxs.y, maxs.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (minAxis[axis] > maxAxis[axis]) Error("%s: backwards mins/maxs", entity ? entity->GetDebugName() : "<NULL>");
  }
  if (entity) entity->CollisionProp()->SetCollisionBounds(mins, maxs);
}
