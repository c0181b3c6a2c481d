/*
 * Keeps a lock depth and a list of models with their bounds, which AddModel fills and
 * GetModelBounds searches by exact name.
 */
#include "mdlcache.h"

#include "tier0/dbg.h"

void CMDLCache::EndLock() {
  if (m_nLockDepth == 0) {
    Warning("engine: model cache unlocked without a lock\n");
    return;
  }
  --m_nLockDepth;
}

bool CMDLCache::GetModelBounds(const char* modelName, Vector& mins, Vector& maxs) {
  for (const Model& model : m_Models) {
    if (modelName && model.name == modelName) {
      mins = model.mins;
      maxs = model.maxs;
      return true;
    }
  }
  // Reached for a null or unknown name; mins and maxs then keep the caller's values.
  return false;
}

void CMDLCache::AddModel(const char* modelName, const Vector& mins, const Vector& maxs) {
  for (Model& model : m_Models) {
    if (model.name == modelName) {
      model.mins = mins;
      model.maxs = maxs;
      return;
    }
  }
  m_Models.push_back({modelName, mins, maxs});
}
