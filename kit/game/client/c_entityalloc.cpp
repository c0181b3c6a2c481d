/*
 * Gives entities memory that is already zeroed before they are constructed.
 */
#include "c_entityalloc.h"

#include <cstring>

#include "tier0/memalloc.h"

void* AllocateClientEntity(size_t size) {
  void* mem = g_pMemAlloc->Alloc(size);
  if (mem) memset(mem, 0, size);
  return mem;
}
