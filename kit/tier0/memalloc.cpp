/*
 * Hands out memory through malloc and free, and can be told to fail a number of coming requests,
 * which then return null and stay out of the count.
 */
#include "tier0/memalloc.h"

#include <cstdlib>

namespace {

class CMemAlloc final : public IMemAlloc {
 public:
  void* Alloc(size_t size) override {
    if (m_failCount > 0) {
      --m_failCount;
      return nullptr;
    }
    ++m_allocations;
    return std::malloc(size);
  }
  void Free(void* mem) override { std::free(mem); }
  void FailNextAllocations(int count) override { m_failCount = count; }
  long AllocationCount() const override { return m_allocations; }

 private:
  int m_failCount = 0;
  long m_allocations = 0;
};

CMemAlloc g_memAlloc;

}  // namespace

IMemAlloc* g_pMemAlloc = &g_memAlloc;
