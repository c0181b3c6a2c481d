#include "baseanimating.h"

#include "datacache/imdlcache.h"
#include "precache.h"
#include "serverinterfaces.h"
#include "util.h"

void CBaseAnimating::SetModel(const char* modelName) {
  m_ModelName = AllocPooledString(modelName);
  m_nModelIndex = PrecacheModel(m_ModelName);
  // The entity takes the model's bounds as its collision box.
  Vector mins, maxs;
  if (mdlcache && mdlcache->GetModelBounds(m_ModelName, mins, maxs)) UTIL_SetCollisionBox(this, mins, maxs);
}
