// One processed command's pre-think for a player at rest: full battery, light dark, no suit
// device. Nothing may be allocated or marked for sending.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "engine.h"
#include "engine_options.h"
#include "globalvars.h"
#include "hl2_player.h"

namespace {

void BM_PreCommandThinkAtRest(benchmark::State& state) {
  CEngineHost host;
  EngineOptions options = InProcessServerOptions();
  if (!host.Start(options)) {
    state.SkipWithError(host.TakeOutput().c_str());
    return;
  }
  host.RunTicks(2);  // past the spawn: the battery and suit power are full
  auto* player = static_cast<CHL2_Player*>(UTIL_GetLocalPlayer());
  CGlobalVars& globals = host.ServerGlobals();
  globals.frametime = globals.interval_per_tick;

  const long allocsBefore = HeapAllocationCount();
  const long notificationsBefore = player->NetworkChangeCount();
  for (auto _ : state) {
    globals.curtime += globals.interval_per_tick;
    player->PreCommandThink();
  }
  const double calls = static_cast<double>(state.iterations());
  state.counters["allocs_per_call"] = AllocationsPerIteration(allocsBefore);
  state.counters["notifications_per_call"] =
      static_cast<double>(player->NetworkChangeCount() - notificationsBefore) / calls;
  host.Shutdown();
}

BENCHMARK(BM_PreCommandThinkAtRest);

}  // namespace

BENCHMARK_MAIN();
