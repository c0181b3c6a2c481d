// Running a console script through the engine host: `exec` of a script of N short commands (a
// server variable set to its own value), from reading the file to the last command. The time
// per command should not grow with N. Reports heap allocations per command.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine.h"
#include "engine_options.h"

namespace {

constexpr const char* kCommand = "sv_suppress_viewpunch 0\n";

// A game directory of its own, holding the scripts, and an engine started on it.
class ScriptHost {
 public:
  ScriptHost() {
    namespace fs = std::filesystem;
    m_dir = fs::temp_directory_path() / ("console_bench_" + std::to_string(getpid()));
    fs::remove_all(m_dir);
    fs::copy(ContentDir(), m_dir, fs::copy_options::recursive);
    EngineOptions options = DefaultEngineOptions();
    for (size_t i = 0; i + 1 < options.args.size(); ++i) {
      if (options.args[i] == "-game") options.args[i + 1] = m_dir.string();
    }
    if (!m_host.Start(options)) {
      fprintf(stderr, "the engine did not start:\n%s", m_host.TakeOutput().c_str());
      return;
    }
    m_started = true;
  }
  ~ScriptHost() {
    m_host.Shutdown();
    std::filesystem::remove_all(m_dir);
  }

  bool ok() const { return m_started; }

  // The name of a script of `commands` commands, written on first use.
  std::string Script(long commands) {
    const std::string name = "bench_" + std::to_string(commands);
    const std::filesystem::path path = m_dir / "cfg" / (name + ".cfg");
    if (!std::filesystem::exists(path)) {
      std::ofstream file(path, std::ios::binary);
      for (long i = 0; i < commands; ++i) file << kCommand;
    }
    return name;
  }

  CEngineHost& host() { return m_host; }

 private:
  std::filesystem::path m_dir;
  CEngineHost m_host;
  bool m_started = false;
};

ScriptHost& Host() {
  static ScriptHost host;
  return host;
}

void BM_ExecScript(benchmark::State& state) {
  ScriptHost& script = Host();
  if (!script.ok()) {
    state.SkipWithError("the engine did not start");
    return;
  }
  const long commands = state.range(0);
  const std::string exec = "exec " + script.Script(commands);
  script.host().ExecuteNow(exec.c_str());  // warm: the file in the page cache, buffers grown
  script.host().TakeOutput();
  const long before = HeapAllocationCount();
  for (auto _ : state) script.host().ExecuteNow(exec.c_str());
  const double total = static_cast<double>(state.iterations()) * static_cast<double>(commands);
  state.counters["allocs_per_command"] = static_cast<double>(HeapAllocationCount() - before) / total;
  state.SetItemsProcessed(static_cast<int64_t>(total));
  const std::string output = script.host().TakeOutput();
  if (!output.empty()) state.SkipWithError(("the script printed: " + output.substr(0, 200)).c_str());
}

BENCHMARK(BM_ExecScript)->Arg(20000)->Arg(400000);

}  // namespace

BENCHMARK_MAIN();
