// A saved game through the real modules: what a load restores reaches the client at once,
// before the next tick.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "save_gamedir.h"

namespace {

class SaveConsole : public EngineTest {
 protected:
  void SetUp() override {
    gameDir = MakeGameDir("save_modules");
    StartEngine(WithGameDir(DefaultEngineOptions(), gameDir));
  }

  std::string gameDir;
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
  EXPECT_NE(host.TakeOutput().find("Loaded " + gameDir + "/save/quick.sav"), std::string::npos);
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
