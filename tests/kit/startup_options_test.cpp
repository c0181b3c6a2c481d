// Start-up options of the engine host: a value outside what an option takes, or an option
// without its value, is refused with a warning naming it, and the default is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine.h"
#include "engine_options.h"
#include "globalvars.h"
#include "json.h"
#include "temp_game_dir.h"

namespace {

TEST(StartupOptions, TickIntervalIsAFiniteIntervalFromAMillisecondToATenthOfASecond) {
  const std::string refusedTail =
      "\" is refused: the interval must be a finite number of seconds from 0.001 to 0.1; using 0.015\n";
  const std::string noValue = "engine: -tickinterval needs a value, in seconds from 0.001 to 0.1; using 0.015\n";
  struct Case {
    std::vector<std::string> args;
    std::string warning;
    float interval;
  };
  std::vector<Case> cases;
  for (const char* value :
       {"inf", "-inf", "nan", "1e30", "-1", "0", "-0.015", "0.0009", "0.1001", "1", "abc", "0.015s", "", " 0.015"}) {
    cases.push_back({{"-tickinterval", value},
                     value[0] ? "engine: -tickinterval \"" + std::string(value) + refusedTail : noValue,
                     0.015f});
  }
  cases.push_back({{"-tickinterval"}, noValue, 0.015f});
  cases.push_back({{"-tickinterval", "-quiet"}, noValue, 0.015f});
  cases.push_back({{"-tickinterval", "+wait"}, noValue, 0.015f});
  cases.push_back({{"-tickinterval", "0.001"}, "", 0.001f});
  cases.push_back({{"-tickinterval", "0.1"}, "", 0.1f});
  // The interval is the float the clock keeps: a text that rounds to 0.1f is 0.1 s.
  cases.push_back({{"-tickinterval", "0.1000000001"}, "", 0.1f});
  cases.push_back({{"-tickinterval", "0.03"}, "", 0.03f});
  cases.push_back({{"-tickinterval", "1e-2"}, "", 0.01f});
  for (const Case& c : cases) {
    std::string row;
    for (const std::string& a : c.args) row += "[" + a + "]";
    SCOPED_TRACE(row);
    CEngineHost host;
    ASSERT_TRUE(host.Start(DefaultEngineOptions(c.args)));
    EXPECT_EQ(host.TakeOutput(), c.warning);
    host.RunTicks(2);
    EXPECT_EQ(host.ServerGlobals().interval_per_tick, c.interval);
    EXPECT_EQ(host.ClientGlobals().interval_per_tick, c.interval);
    const Json trace = Json::Parse(host.LastTraceLine());
    EXPECT_EQ(trace["frametime"].AsFloat(), c.interval);
    EXPECT_EQ(trace["curtime"].AsFloat(), c.interval);
  }
}

TEST(StartupOptions, AFolderOrFileOptionWithoutItsValueIsRefused) {
  {
    SCOPED_TRACE("-trace and nothing after it: no trace would be written, so the session does not start");
    CEngineHost host;
    EXPECT_FALSE(host.Start(DefaultEngineOptions({"-trace"})));
    EXPECT_EQ(host.TakeOutput(), "engine: -trace needs a file name\n");
  }
  {
    SCOPED_TRACE("-trace followed by another option");
    CEngineHost host;
    EXPECT_FALSE(host.Start(DefaultEngineOptions({"-trace", "-tickinterval", "0.02"})));
    EXPECT_EQ(host.TakeOutput(), "engine: -trace needs a file name\n");
  }
  {
    SCOPED_TRACE("-game and nothing after it: the current folder, as without the option");
    EngineOptions options = DefaultEngineOptions();
    options.args = {"engine", "-quiet", "-game"};
    CEngineHost host;
    ASSERT_TRUE(host.Start(options));
    const std::string output = host.TakeOutput();
    EXPECT_EQ(output.substr(0, output.find('\n') + 1), "engine: -game needs a folder; using \".\"\n");
  }
}

// A game folder named like a negative number is a folder, for the engine and the modules alike.
TEST(StartupOptions, AGameFolderNamedLikeANumberIsTheGameFolder) {
  namespace fs = std::filesystem;
  const TempGameDir parent(TempGameDir::kEmpty);
  fs::create_directory_symlink(ContentDir(), parent.File("-1"));
  struct InFolder {
    explicit InFolder(const std::string& path) : old(fs::current_path()) { fs::current_path(path); }
    ~InFolder() { fs::current_path(old); }
    fs::path old;
  } inParent(parent.Path());
  EngineOptions options = DefaultEngineOptions();
  options.args = {"engine", "-game", "-1", "-quiet"};
  CEngineHost host;
  ASSERT_TRUE(host.Start(options));
  EXPECT_EQ(host.TakeOutput(), "");
  // The server reads the weapon's script from the game folder.
  host.ExecuteNow("sv_cheats 1; give weapon_flashlight");
  EXPECT_EQ(host.TakeOutput(), "");
}

}  // namespace
