// The engine's model cache stand-in: no models, only the lock, whose depth tests can read.
#pragma once

#include "datacache/imdlcache.h"

class CMDLCache final : public IMDLCache {
 public:
  void BeginLock() override { ++m_nLockDepth; }
  void EndLock() override;
  int LockDepth() const { return m_nLockDepth; }

 private:
  int m_nLockDepth = 0;
};
