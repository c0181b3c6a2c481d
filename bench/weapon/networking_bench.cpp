// Networking of flashlight weapons: a tick with N weapons in the world (the server's encoding
// and comparison, nothing changed), and the client's decoding of a snapshot that updates N
// weapons. Allocations are counted per iteration in the client's code and the engine.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "client_class.h"
#include "cliententitylist.h"
#include "engine.h"
#include "engine_options.h"
#include "tier1/bitbuf.h"

namespace {

// A running engine with the client's code in-process and `count` weapons given.
struct World {
  explicit World(int count) {
    EngineOptions options = InProcessClientOptions();
    options.keepTraceLine = false;  // the game's tick, not the trace's
    started = host.Start(options);
    for (int i = 0; i < count; ++i) host.ExecuteNow("give weapon_flashlight");
    host.RunTicks(2);
    host.TakeOutput();
  }
  ~World() { host.Shutdown(); }

  CEngineHost host;
  bool started = false;
};

void BM_TickWithUnchangedWeapons(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  if (!world.started) return state.SkipWithError("engine did not start");
  world.host.RunTick();
  const long before = HeapAllocationCount();
  for (auto _ : state) world.host.RunTick();
  state.counters["allocs_per_tick"] = AllocationsPerIteration(before);
}
BENCHMARK(BM_TickWithUnchangedWeapons)->Arg(1)->Arg(64)->Arg(512);

void BM_DecodeWeaponUpdates(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world(count);
  if (!world.started) return state.SkipWithError("engine did not start");
  // Updates of every weapon (entity numbers from 2 on, serial 1) in the engine's layout.
  C_BaseEntity* first = ClientEntityList().GetBaseEntity(2);
  if (!first || !first->ClientNetworkClass()) return state.SkipWithError("no weapon on the client");
  const auto classIndex = static_cast<uint32_t>(first->ClientNetworkClass()->m_ClassID);
  std::vector<unsigned char> data(64 * 1024);
  bf_write out(data.data(), static_cast<int>(data.size()));
  for (int i = 0; i < count; ++i) {
    out.WriteOneBit(1);
    out.WriteUBitLong(static_cast<uint32_t>(2 + i), 16);
    out.WriteOneBit(0);
    out.WriteUBitLong(1, 32);
    out.WriteUBitLong(classIndex, 16);
    out.WriteUBitLong(1, 3);
    for (int v = 0; v < 4; ++v) out.WriteSBitLong(i + v, 32);
  }
  out.WriteOneBit(0);
  const int bytes = out.GetNumBytesWritten();
  if (!world.host.ReceiveSnapshot(data.data(), bytes)) return state.SkipWithError("snapshot rejected");
  const long before = HeapAllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(world.host.ReceiveSnapshot(data.data(), bytes));
  state.counters["allocs_per_snapshot"] = AllocationsPerIteration(before);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_DecodeWeaponUpdates)->Arg(1)->Arg(64)->Arg(512);

}  // namespace

BENCHMARK_MAIN();
