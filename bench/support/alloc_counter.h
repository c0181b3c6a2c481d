// Counts heap allocations made through operator new and malloc-family calls in this binary,
// so benchmarks can report allocations per call (the game's code is linked in-process).
#pragma once

long HeapAllocationCount();
