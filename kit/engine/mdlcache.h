// The engine's model cache stand-in: the lock, whose depth tests can read, and no model files:
// the only models it holds are those a test gives it, with their bounds.
#pragma once

#include <string>
#include <vector>

#include "datacache/imdlcache.h"

class CMDLCache final : public IMDLCache {
 public:
  void BeginLock() override { ++m_nLockDepth; }
  void EndLock() override;
  bool GetModelBounds(const char* modelName, Vector& mins, Vector& maxs) override;
  int LockDepth() const { return m_nLockDepth; }
  // Holds the model from now on, with these bounds (replacing those of an earlier call).
  void AddModel(const char* modelName, const Vector& mins, const Vector& maxs);

 private:
  struct Model {
    std::string name;
    Vector mins;
    Vector maxs;
  };
  int m_nLockDepth = 0;
  std::vector<Model> m_Models;
};
