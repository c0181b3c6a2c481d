// Serving shadow-casting lights in a view: the cost per view and the heap allocations it makes
// (none are allowed).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "clientshadowmgr.h"
#include "engine.h"
#include "engine_options.h"
#include "viewsetup.h"

namespace {

void BM_ComputeShadowDepthTextures(benchmark::State& state) {
  CEngineHost host;
  EngineOptions options = InProcessClientOptions();  // the overfull views warn
  if (!host.Start(options)) {
    state.SkipWithError("the engine did not start");
    return;
  }
  CClientShadowMgr& mgr = ClientShadowMgr();
  const int lights = static_cast<int>(state.range(0));
  for (int i = 0; i < lights; ++i) {
    FlashlightState_t light;
    light.m_vecLightOrigin = Vector(static_cast<float>(i), 0.0f, 64.0f);
    light.m_FarZ = 500.0f;
    light.m_bEnableShadows = true;
    mgr.CreateFlashlight(light);
  }
  CViewSetup view;
  view.origin = Vector(0.0f, 0.0f, 64.0f);
  view.zFar = 1000.0f;
  // The first overfull views print their warnings; measure the steady state after them.
  for (int i = 0; i < 16; ++i) {
    mgr.ComputeShadowDepthTextures(view);
    mgr.UnlockAllShadowDepthTextures();
  }
  host.TakeOutput();

  const long allocationsBefore = HeapAllocationCount();
  for (auto _ : state) {
    mgr.ComputeShadowDepthTextures(view);
    mgr.UnlockAllShadowDepthTextures();
  }
  state.counters["allocs_per_view"] = AllocationsPerIteration(allocationsBefore);
  host.Shutdown();
}
BENCHMARK(BM_ComputeShadowDepthTextures)->Arg(1)->Arg(5)->Arg(6)->Arg(1030);

}  // namespace

BENCHMARK_MAIN();
