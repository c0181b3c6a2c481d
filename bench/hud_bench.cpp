// The HUD's client frame (controller update, every element's think and paint): steady, with the
// suit display drawing its bar and two device lines, and with the health value changing every
// frame (sequences and a new fade each time). Reports heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "alloc_counter.h"
#include "c_basehlplayer.h"
#include "clientinterfaces.h"
#include "engine.h"
#include "engine_options.h"
#include "vgui_surface.h"

namespace {

class HudClient {
 public:
  HudClient() {
    EngineOptions options = InProcessClientOptions();
    if (!m_host.Start(options)) {
      fprintf(stderr, "the engine did not start:\n%s", m_host.TakeOutput().c_str());
      return;
    }
    m_pPlayer = dynamic_cast<C_BaseHLPlayer*>(C_BasePlayer::LocalPlayer());
    m_pPlayer->m_HL2Local.m_flSuitPower = 60.0f;
    m_pPlayer->m_HL2Local.m_bitsActiveDevices = 5;
    m_host.RunTicks(40);  // past the first announces and fades
  }

  C_BaseHLPlayer* player() const { return m_pPlayer; }

 private:
  CEngineHost m_host;
  C_BaseHLPlayer* m_pPlayer = nullptr;
};

HudClient& Client() {
  static HudClient client;
  return client;
}

void Run(benchmark::State& state, bool changeHealth) {
  C_BaseHLPlayer* player = Client().player();
  if (!player) {
    state.SkipWithError("no client");
    return;
  }
  int frame = 0;
  // As the engine does: the surface's record starts empty each frame.
  auto frameOnce = [] {
    EngineSurface().BeginFrame();
    RunClientFrame();
  };
  for (int i = 0; i < 100; ++i) frameOnce();  // warm
  const long before = HeapAllocationCount();
  for (auto _ : state) {
    if (changeHealth) player->m_iHealth = (++frame & 1) ? 50 : 60;
    frameOnce();
  }
  state.counters["allocs_per_frame"] = AllocationsPerIteration(before);
  player->m_iHealth = 100;
}

void BM_HudFrameSteady(benchmark::State& state) { Run(state, false); }
void BM_HudFrameHealthChanging(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_HudFrameSteady);
BENCHMARK(BM_HudFrameHealthChanging);

}  // namespace

BENCHMARK_MAIN();
