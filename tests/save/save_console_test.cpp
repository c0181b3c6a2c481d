// A saved game through the real modules: what a load restores reaches the client at once,
// before the next tick.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "savefile.h"
#include "temp_game_dir.h"

namespace {

class SaveConsole : public EngineTest {
 protected:
  void SetUp() override { StartEngine(gameDir.Options(DefaultEngineOptions())); }

  TempGameDir gameDir{TempGameDir::kCopyOfContent};
};

TEST_F(SaveConsole, ALoadReachesTheClient) {
  Console("sv_cheats 1");
  Console("give item_suit");
  Console("hurtme 13");
  Console("+speed");
  Tick();
  Console("impulse 100");
  Tick(2);
  const Json saved = Trace();
  ASSERT_EQ(saved["server.health"].AsInt(), 87);
  ASSERT_EQ(saved["server.flashBattery"].AsFloat(), 99.99998474121094f);
  Console("save quick");

  Console("-speed");
  Console("impulse 100");
  Console("hurtme 20");
  Tick(40);
  ASSERT_EQ(Trace()["client.effects"].AsInt(), 0);

  host.TakeOutput();
  Console("load quick");
  EXPECT_NE(host.TakeOutput().find("Loaded " + gameDir.File("save/quick.sav")), std::string::npos);
  Console("+speed");  // held as it was when saved, so the sprint goes on
  Tick();
  const Json trace = Trace();
  for (const char* side : {"server", "client"}) {
    SCOPED_TRACE(side);
    const std::string key = side;
    EXPECT_EQ(trace[key + ".effects"].AsInt(), 4);
    EXPECT_EQ(trace[key + ".health"].AsInt(), 87);
    EXPECT_EQ(trace[key + ".activeDevices"].AsInt(), 1);
    // One more lit tick after the load.
    EXPECT_EQ(trace[key + ".flashBattery"].AsFloat(), 99.99996948242188f);
  }
  EXPECT_TRUE(trace["server.wearingSuit"].AsBool());
}

}  // namespace

namespace {

// A game saved alive and loaded after death brings the player back alive, with the saved health.
TEST_F(SaveConsole, LoadAfterDeathRestoresTheLivingPlayer) {
  Console("sv_cheats 1; hurtme 13");
  Tick();
  Console("save alive");
  Console("hurtme 500");
  Tick();
  ASSERT_LE(Trace()["server.health"].AsInt(), 0);
  Console("load alive");
  Console("hurtme 1");  // only a living player takes damage
  Tick();
  EXPECT_EQ(Trace()["server.health"].AsInt(), 86);
  EXPECT_EQ(Trace()["client.health"].AsInt(), 86);
}

}  // namespace

namespace {

// Two engines saving the same name over and over: a reader of NAME.sav finds, at every
// moment, a whole saved game (the one or the other's), never an empty or partial file, and
// nothing is left beside it.
TEST(SaveRace, TwoEnginesSavingOneNameLeaveItWholeAtEveryMoment) {
  const TempGameDir gameDir(TempGameDir::kCopyOfContent);
  std::string script;
  for (int i = 0; i < 300; ++i) script += "save race\n";
  gameDir.Write("cfg/race.cfg", script);
  const std::string path = gameDir.File("save/race.sav");
  std::string args[] = {"engine", "-game", gameDir.Path(), "-quiet", "+exec", "race"};
  char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                  args[4].data(), args[5].data(), nullptr};
  pid_t writers[2];
  for (pid_t& writer : writers) {
    ASSERT_EQ(posix_spawn(&writer, "./engine", nullptr, nullptr, argv, environ), 0);
  }
  int reads = 0;
  std::string firstBad;  // the first read that did not find a whole saved game
  int running = 2;
  int statuses[2] = {0, 0};
  while (running > 0) {
    std::ifstream file(path, std::ios::binary);
    if (file) {
      const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      const unsigned char* data = nullptr;
      size_t size = 0;
      char error[160] = "";
      ++reads;
      if (!ParseSaveFile(bytes.data(), bytes.size(), &data, &size, error, sizeof(error)) && firstBad.empty()) {
        firstBad = "read " + std::to_string(reads) + ": " + path + " " + error;
      }
    }
    for (int i = 0; i < 2; ++i) {
      if (writers[i] > 0 && waitpid(writers[i], &statuses[i], WNOHANG) == writers[i]) {
        writers[i] = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(firstBad, "");
  for (int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_GT(reads, 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(gameDir.File("save"))) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"race.sav"});
}

}  // namespace
