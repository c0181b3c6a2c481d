// The engine's allocator. Module code that must survive an out-of-memory condition (entity
// factories) allocates through it; tests can make it fail on demand.
#pragma once

#include <cstddef>

#include "tier0/platform.h"

class IMemAlloc {
 public:
  virtual void* Alloc(size_t size) = 0;
  virtual void Free(void* mem) = 0;

  // Test control: the next `count` allocations fail (answer null). 0 turns failing off.
  virtual void FailNextAllocations(int count) = 0;
  virtual long AllocationCount() const = 0;

 protected:
  ~IMemAlloc() = default;
};

extern PLATFORM_INTERFACE IMemAlloc* g_pMemAlloc;
