// Client entities are made in zero-filled memory from the engine's allocator.
#pragma once

#include <cstddef>

// A zero-filled block of `size` bytes, or null when the allocator has none.
void* AllocateClientEntity(size_t size);
