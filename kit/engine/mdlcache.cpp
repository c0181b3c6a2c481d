#include "mdlcache.h"

#include "tier0/dbg.h"

void CMDLCache::EndLock() {
  if (m_nLockDepth == 0) {
    Warning("engine: model cache unlocked without a lock\n");
    return;
  }
  --m_nLockDepth;
}
