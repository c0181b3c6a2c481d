// Counts heap allocations made through operator new and malloc-family calls in this binary,
// so benchmarks can report allocations per call (the game's code is linked in-process).
#pragma once

#include <benchmark/benchmark.h>

long HeapAllocationCount();

// The allocations since `before` (a HeapAllocationCount()), averaged over the iterations: the
// value of a benchmark's allocs_per_<unit> counter, e.g. state.counters["allocs_per_frame"].
inline benchmark::Counter AllocationsPerIteration(long before) {
  return benchmark::Counter(static_cast<double>(HeapAllocationCount() - before), benchmark::Counter::kAvgIterations);
}
