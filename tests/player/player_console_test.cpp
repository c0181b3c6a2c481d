// The flashlight, the suit and the damage message as a player meets them: through the console
// of the engine with the real modules, a fresh module for each game directory.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "tier0/icommandline.h"

namespace {

// The "type name" of each event of the last tick, with its side; the HUD's sequences (its first
// frame announces the full health and suit power) are not what these tests look at.
std::vector<std::string> EventNames(const Json& trace) {
  std::vector<std::string> names;
  for (size_t i = 0; i < trace["events"].size(); ++i) {
    const Json& e = trace["events"].at(i);
    if (e["type"].AsString() == "hudsequence") continue;
    names.push_back(e["side"].AsString() + " " + e["type"].AsString() + " " + e["name"].AsString());
  }
  return names;
}

// The decision rests on the last part of the path, after a slash or a backslash, compared exactly:
// "/games/episodic" ends in a known name, "HL2" differs in case, and "hl2/" has nothing after its
// slash. The mode shows in the battery after one tick: -1 when suit-powered, else 100.
TEST(GameDirectory, OnlyTheOriginalGamesPowerTheFlashlightFromTheSuit) {
  const struct {
    const char* gameDir;  // null: no -game at all
    bool suitPowered;
  } cases[] = {
      {"hl2", true},
      {"episodic", true},
      {"lostcoast", true},
      {nullptr, true},
      {"HL2", false},
      {"Episodic", false},
      {"hl2/", false},
      {"hl2\\", false},
      {"/games/episodic", true},
      {"c:\\games\\lostcoast", true},
      {"games/hl2x", false},
      {"content", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameDir ? c.gameDir : "(no -game)");
    // A new host for each row, because a decision once made is kept while the module runs.
    CEngineHost host;
    EngineOptions options = DefaultEngineOptions();
    options.args = {"engine", "-quiet"};
    // Leaving out -game selects the suit-powered light, while an empty value after it does not.
    if (c.gameDir) options.args.insert(options.args.end(), {"-game", c.gameDir});
    ASSERT_TRUE(host.Start(options)) << host.TakeOutput();
    host.RunTick();
    const Json trace = Json::Parse(host.LastTraceLine());
    EXPECT_EQ(trace["server.flashBattery"].AsFloat(), c.suitPowered ? -1.0f : 100.0f);
  }
}

TEST(GameDirectory, AnOverlongValueIsAskedAgainThenTheAnswerIsKept) {
  CEngineHost host;
  EngineOptions options = DefaultEngineOptions();
  // This makes 261 characters, one more than is accepted. The light runs on its battery for now,
  // but that answer is not kept, so the next tick reads the command line again.
  const std::string overlong = "/" + std::string(260, 'x');
  options.args = {"engine", "-quiet", "-game", overlong};
  ASSERT_TRUE(host.Start(options)) << host.TakeOutput();
  host.RunTick();
  EXPECT_EQ(Json::Parse(host.LastTraceLine())["server.flashBattery"].AsFloat(), 100.0f);

  // The command line is replaced under the running server. Now the value can be used, the mode
  // turns suit-powered and the battery goes from 100 to -1.
  const char* hl2[] = {"engine", "-game", "/games/hl2"};
  CommandLine()->CreateCmdLine(3, hl2);
  host.RunTick();
  EXPECT_EQ(Json::Parse(host.LastTraceLine())["server.flashBattery"].AsFloat(), -1.0f);

  // The answer is settled by now, so a directory that would otherwise mean battery mode changes
  // nothing.
  const char* other[] = {"engine", "-game", "content"};
  CommandLine()->CreateCmdLine(3, other);
  host.RunTicks(3);
  EXPECT_EQ(Json::Parse(host.LastTraceLine())["server.flashBattery"].AsFloat(), -1.0f);
}

TEST(GameDirectory, ExactlyTwoHundredSixtyCharactersStillCount) {
  CEngineHost host;
  EngineOptions options = DefaultEngineOptions();
  // The 256 filler characters and the 4 of "/hl2" make 260, and the name at the very end is still
  // seen.
  options.args = {"engine", "-quiet", "-game", std::string(260 - 4, 'x') + "/hl2"};
  ASSERT_TRUE(host.Start(options)) << host.TakeOutput();
  host.RunTick();
  EXPECT_EQ(Json::Parse(host.LastTraceLine())["server.flashBattery"].AsFloat(), -1.0f);
}

class PlayerConsole : public EngineTest {
 protected:
  void SetUp() override { StartEngine(); }
};

TEST_F(PlayerConsole, ImpulseAndInputsDriveTheLight) {
  Console("ent_create logic_playerproxy");
  Console("impulse 100");
  Tick();
  Json trace = Trace();
  EXPECT_EQ(trace["server.effects"].AsInt(), 4);
  // The first tick also carries the spawn's reset of the HUD.
  EXPECT_EQ(EventNames(trace),
            (std::vector<std::string>{"server usermessage ResetHUD", "server sound HL2Player.FlashLightOn",
                                      "server output OnFlashlightOn", "client usermessage ResetHUD"}));
  EXPECT_EQ(trace["events.2.value"].AsFloat(), 1.0f);

  // The input acts before the tick; the impulse then meets a light that is off and forbidden, and
  // cannot light it again.
  Console("ent_fire !player DisableFlashlight");
  Console("impulse 100");
  Tick();
  trace = Trace();
  EXPECT_EQ(trace["server.effects"].AsInt(), 0);
  EXPECT_TRUE(trace["server.flashlightDisabled"].AsBool());

  Console("ent_fire player EnableFlashlight");
  Console("impulse 100");
  Tick();
  EXPECT_EQ(Trace()["server.effects"].AsInt(), 4);
  // The tick that switches the light on still reports a full battery; the first drain shows one
  // tick later.
  EXPECT_EQ(Trace()["server.flashBattery"].AsFloat(), 100.0f);
  Tick();
  EXPECT_EQ(Trace()["server.flashBattery"].AsFloat(), 99.99998474121094f);

  host.TakeOutput();
  Console("ent_fire nobody DisableFlashlight");
  EXPECT_NE(host.TakeOutput().find("ent_fire: no entity \"nobody\""), std::string::npos);
}

TEST_F(PlayerConsole, ProxyInputsSetTheDrainScaleAndUnknownInputsWarn) {
  Console("ent_create logic_playerproxy targetname proxy");
  host.TakeOutput();
  Console("ent_fire proxy SetFlashlightSlowDrain");
  Console("ent_fire proxy SetFlashlightNormalDrain");
  // Silence is the check: an input that is not handled prints a warning, as the next one does.
  EXPECT_EQ(host.TakeOutput(), "");
  Console("ent_fire proxy NoSuchInput");
  EXPECT_NE(host.TakeOutput().find("unhandled input \"NoSuchInput\""), std::string::npos);
}

TEST_F(PlayerConsole, HurtmeSendsDamageThatTheClientReceives) {
  Console("sv_cheats 1");
  Console("hurtme 12.9");
  Tick();
  const Json trace = Trace();
  EXPECT_EQ(trace["server.health"].AsInt(), 87);
  // The first tick also carries the spawn's reset of the HUD, which has no payload.
  ASSERT_EQ(EventNames(trace), (std::vector<std::string>{"server usermessage ResetHUD", "server usermessage Damage",
                                                         "client usermessage ResetHUD", "client usermessage Damage"}));
  EXPECT_EQ(trace["events.0.bytes"].AsString(), "");
  const std::string sent = trace["events.1.bytes"].AsString();
  // Saved 0, then taken 12 (0c, the fraction of 12.9 cut off), then four zero bytes for the types.
  // The 36 hex digits are the message's 18 bytes.
  EXPECT_EQ(sent.substr(0, 12), "000c00000000");
  EXPECT_EQ(sent.size(), 36u);
  EXPECT_EQ(trace["events.2.bytes"].AsString(), "");
  EXPECT_EQ(trace["events.3.bytes"].AsString(), sent);
  Tick();
  // The report cleared the amount taken, so the next tick has nothing to send.
  EXPECT_EQ(Trace()["events"].size(), 0u);
}

TEST_F(PlayerConsole, SuitAndStickySprint) {
  Console("sv_stickysprint 1");
  Console("give item_suit");
  Console("+speed");
  Tick();
  // The key is released after one tick, yet the sprint goes on: three ticks later its device is
  // still active and the suit power is below 100.
  Console("-speed");
  Tick(3);
  const Json trace = Trace();
  EXPECT_TRUE(trace["server.wearingSuit"].AsBool());
  EXPECT_EQ(trace["server.activeDevices"].AsInt(), 1);
  EXPECT_LT(trace["server.suitPower"].AsFloat(), 100.0f);
  Console("sv_stickysprint 0");
}

TEST(PlayerModuleStart, MissingModelCacheIsNamed) {
  CEngineHost host;
  EngineOptions options = DefaultEngineOptions();
  // With only this interface held back, the start must fail and the output must say which one was
  // missing.
  options.withheldInterfaces = {"MDLCache004"};
  EXPECT_FALSE(host.Start(options));
  EXPECT_NE(host.TakeOutput().find("server: missing engine interface \"MDLCache004\""), std::string::npos);
}

}  // namespace
