// The model cache, as the modules see it: only its lock, which the suit equip holds around its
// calls into the player code.
#pragma once

#define MDLCACHE_INTERFACE_VERSION "MDLCache004"

class IMDLCache {
 public:
  // Locks nest: every BeginLock needs its EndLock.
  virtual void BeginLock() = 0;
  virtual void EndLock() = 0;

 protected:
  ~IMDLCache() = default;
};
