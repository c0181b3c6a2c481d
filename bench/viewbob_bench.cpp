// The cost of the view bob in the server's ground walk: CGameMovement::GroundMove for a walking
// player with the bob on and off, and beside them the floor of what the bob must compute (two
// sines and two square roots of the same inputs). Ends with a summary of the block's cost on the
// error stream; the runs go out in whatever format Google Benchmark's flags ask for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine.h"
#include "engine_options.h"
#include "entitylist.h"
#include "globalvars.h"
#include "hl2_gamemovement.h"
#include "icvar.h"
#include "player.h"
#include "tier1/convar.h"

namespace {

const Vector kVelocity(230.0f, -140.0f, 0.0f);
constexpr float kTime = 12.345f;

// The server in this process with its player walking on the floor.
class WalkingPlayer {
 public:
  WalkingPlayer() {
    EngineOptions options = InProcessServerOptions();
    if (!m_host.Start(options)) {
      fprintf(stderr, "the engine did not start:\n%s", m_host.TakeOutput().c_str());
      return;
    }
    m_pPlayer = UTIL_GetLocalPlayer();
    m_pPlayer->SetAbsVelocity(kVelocity);
    m_pPlayer->m_hGroundEntity = gEntList.GetEntityByIndex(0);
    m_Template.m_flForwardMove = 320.0f;
    m_Template.m_flMaxSpeed = m_pPlayer->m_flMaxspeed;
    m_Template.m_vecVelocity = kVelocity;
    m_Template.m_vecAbsOrigin = m_pPlayer->GetAbsOrigin();
  }

  bool ok() const { return m_pPlayer != nullptr; }

  // One ground walk from the same state each time, so both variants do the same walk.
  void GroundMove() {
    gpGlobals->curtime = kTime;
    gpGlobals->frametime = gpGlobals->interval_per_tick;
    m_Move = m_Template;
    m_pPlayer->m_Local.m_vecPunchAngleVel.GetForModify() = QAngle();
    m_Movement.SetCurrent(m_pPlayer, &m_Move);
    m_Movement.GroundMove();
    benchmark::DoNotOptimize(m_Move);
    benchmark::DoNotOptimize(m_pPlayer->m_Local.m_vecPunchAngleVel.Get());
  }

 private:
  CEngineHost m_host;
  CBasePlayer* m_pPlayer = nullptr;
  CHL2GameMovement m_Movement;
  CMoveData m_Template;
  CMoveData m_Move;
};

WalkingPlayer& Player() {
  static WalkingPlayer player;
  return player;
}

void RunGroundMove(benchmark::State& state, const char* enabled) {
  WalkingPlayer& player = Player();
  if (!player.ok()) {
    state.SkipWithError("no player");
    return;
  }
  VStdLib_GetICVar()->FindVar("cl_viewbob_enabled")->SetValue(enabled);
  player.GroundMove();
  const long allocations = HeapAllocationCount();
  for (auto _ : state) player.GroundMove();
  state.counters["allocs_per_call"] = AllocationsPerIteration(allocations);
}

void BM_GroundMoveBobOn(benchmark::State& state) { RunGroundMove(state, "1"); }
void BM_GroundMoveBobOff(benchmark::State& state) { RunGroundMove(state, "0"); }

// What the bob cannot do without: its two sines and two square roots, of the same inputs.
void BM_TwoSinesTwoSqrts(benchmark::State& state) {
  double t = kTime, timer = 10.0f;
  double x = kVelocity.x, y = kVelocity.y, z = kVelocity.z;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(timer);
    benchmark::DoNotOptimize(x);
    double s1 = std::sin(timer * t);
    double r1 = std::sqrt((x * x + y * y) + z * z);
    double s2 = std::sin((t + t) * timer);
    benchmark::DoNotOptimize(y);
    double r2 = std::sqrt((x * x + y * y) + z * z);
    benchmark::DoNotOptimize(s1);
    benchmark::DoNotOptimize(r1);
    benchmark::DoNotOptimize(s2);
    benchmark::DoNotOptimize(r2);
  }
}

BENCHMARK(BM_GroundMoveBobOn);
BENCHMARK(BM_GroundMoveBobOff);
BENCHMARK(BM_TwoSinesTwoSqrts);

// Hands every call to the reporter that --benchmark_format chose and keeps each benchmark's
// times per iteration for the summary.
class SummaryReporter : public benchmark::BenchmarkReporter {
 public:
  explicit SummaryReporter(benchmark::BenchmarkReporter* display) : m_display(display) {}

  bool ReportContext(const Context& context) override { return m_display->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    m_display->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) m_ns[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
    }
  }
  void Finalize() override { m_display->Finalize(); }

  // The median over the repetitions: steadier than the mean or the fastest on a busy machine.
  double Ns(const std::string& name) const {
    auto it = m_ns.find(name);
    if (it == m_ns.end()) return 0.0;
    std::vector<double> times = it->second;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
  }

 private:
  benchmark::BenchmarkReporter* m_display;
  std::map<std::string, std::vector<double>> m_ns;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double on = reporter.Ns("BM_GroundMoveBobOn");
  const double off = reporter.Ns("BM_GroundMoveBobOff");
  const double floor = reporter.Ns("BM_TwoSinesTwoSqrts");
  // On the error stream, so that the standard output holds the chosen format alone.
  if (on > 0.0 && off > 0.0 && floor > 0.0) {
    fprintf(stderr,
            "view bob: GroundMove %.1f ns with the bob, %.1f ns without; the block costs %.1f ns, "
            "%.2f times the %.1f ns of two sines and two square roots\n",
            on, off, on - off, (on - off) / floor, floor);
  }
  benchmark::Shutdown();
  return 0;
}
