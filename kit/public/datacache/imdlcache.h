// The model cache, as the modules see it: its lock, which the suit equip holds around its calls
// into the player code, and the bounds of the models it holds.
#pragma once

#include "mathlib/vector.h"

#define MDLCACHE_INTERFACE_VERSION "MDLCache004"

class IMDLCache {
 public:
  // Locks nest: every BeginLock needs its EndLock.
  virtual void BeginLock() = 0;
  virtual void EndLock() = 0;
  // The model's bounds around its origin; false, leaving both alone, for a model it does not
  // hold.
  virtual bool GetModelBounds(const char* modelName, Vector& mins, Vector& maxs) = 0;

 protected:
  ~IMDLCache() = default;
};
