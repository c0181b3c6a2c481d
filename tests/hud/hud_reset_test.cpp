// The reset of the whole HUD in a running session: the "ResetHUD" message of the player's spawn,
// and a load of a saved game.
#include <gtest/gtest.h>

#include "cdll_int.h"
#include "hud/hud.h"
#include "hud_fixture.h"
#include "tier1/bitbuf.h"

namespace {

class HudReset : public HudTest {
 protected:
  // "side type name" of each event of the last tick.
  std::vector<std::string> Events() const {
    const Json events = Trace()["events"];
    std::vector<std::string> out;
    for (size_t i = 0; i < events.size(); ++i) {
      const Json& e = events.at(i);
      out.push_back(e["side"].AsString() + " " + e["type"].AsString() + " " + e["name"].AsString());
    }
    return out;
  }
  float Alpha() const { return Trace()["client.hud.healthAlpha"].AsFloat(); }
};

TEST_F(HudReset, SpawnSendsResetHudToItsClientWhichResetsTheHud) {
  StartQuiet();
  // The elements take the spawned player before the first tick, so only a reset makes their
  // thinks act again in it.
  Health().OnFrameThink();
  Suit().OnFrameThink();
  Tick();
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "server usermessage ResetHUD",
                          "client hudsequence HealthIncreasedAbove20",
                          "client hudsequence SuitAuxPowerMax",
                          "client usermessage ResetHUD",
                          "client hudsequence SuitAuxPowerMax",
                          "client hudsequence HealthIncreasedAbove20",
                      }));
  EXPECT_EQ(Trace()["events.0.bytes"].AsString(), "");
  EXPECT_EQ(Trace()["events.3.bytes"].AsString(), "");
  Tick();
  EXPECT_TRUE(Events().empty());
}

TEST_F(HudReset, ResetHudMessageResetsEveryElement) {
  StartQuiet();
  Player().m_iHealth = 80;
  Player().m_HL2Local.m_flSuitPower = 50.0f;
  Player().m_HL2Local.m_bitsActiveDevices = 1;
  Tick(5);  // the health display is fading in
  ASSERT_EQ(Controller().ActiveAnimationCount(), 1);
  ASSERT_EQ(Suit().GetShownLowPower(), 0);

  // A name the client has no handler for is recorded and changes nothing.
  bf_read none(nullptr, 0);
  EXPECT_TRUE(host.ClientDLL()->DispatchUserMessage("NoSuchMessage", none));
  EXPECT_EQ(Health().GetShownHealth(), 80);
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);

  const float alpha = Health().GetAlpha();
  EXPECT_TRUE(host.ClientDLL()->DispatchUserMessage("ResetHUD", none));
  EXPECT_EQ(Health().GetShownHealth(), -1);
  EXPECT_EQ(Health().GetShownNumber(), -1);
  EXPECT_EQ(Health().GetAlpha(), alpha);  // the fade stops where it stands
  EXPECT_EQ(Suit().GetShownSuitPower(), -1.0f);
  EXPECT_EQ(Suit().GetShownLowPower(), -1);
  EXPECT_EQ(Suit().GetShownActiveDevices(), 0);
  EXPECT_EQ(Controller().ActiveAnimationCount(), 0);

  Tick();
  EXPECT_EQ(Sequences(), (std::vector<std::string>{"SuitAuxPowerNotMax", "SuitAuxPowerOneItemActive",
                                                   "HealthIncreasedAbove20", "SuitAuxPowerIncreasedAbove25"}));
  EXPECT_EQ(Trace()["client.hud.healthNumber"].AsInt(), 80);
}

// Every sequence quiet but the one-device announce, which animates the suit display for long
// (a later sequence of the same name takes the place of the earlier one).
const std::string kLongDeviceAnimation =
    std::string(kQuietAnimations) +
    "event SuitAuxPowerOneItemActive { Animate HudSuitPower BarInsetX 100 Linear 0 100 }";

TEST_F(HudReset, LoadResetsTheHudOnTheRestoredState) {
  StartWithFiles({{"scripts/HudAnimations.txt", kLongDeviceAnimation.c_str()}});
  host.HoldSnapshots(false);  // the session as the engine runs it
  Tick();
  Console("sv_cheats 1; give item_suit; +forward; +speed");
  Tick(5);  // a sprint starts the long device animation
  Console("-speed");
  Tick(45);  // the suit charges up again
  ASSERT_EQ(Trace()["client.suitPower"].AsFloat(), 100.0f);
  ASSERT_EQ(Trace()["tick"].AsInt(), 50);
  Console("hurtme 20");
  Tick(10);  // the health display fades in from tick 51 on
  Console("save quick");
  Tick();
  const Vector firstAfterSave = Trace()["server.punchAngleVel"].AsVector();
  Tick(2);  // walking on: the client's state moves away from the saved one
  // 256 x 12 ticks of 0.015 s / 0.4 s, in single precision.
  ASSERT_EQ(Alpha(), 115.200012f);
  ASSERT_EQ(Controller().ActiveAnimationCount(), 2);

  Console("load quick");
  Tick();
  // Health 80 and power 100, as before the load: only the reset makes the thinks act.
  EXPECT_EQ(Trace()["client.health"].AsInt(), 80);
  EXPECT_EQ(Sequences(), (std::vector<std::string>{"SuitAuxPowerMax", "HealthIncreasedAbove20"}));
  EXPECT_EQ(Trace()["client.hud.healthNumber"].AsInt(), 80);
  EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), 100.0f);
  // The new fade alone: the device animation and the old fade are gone, and the fade begins at
  // the alpha the display had.
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);
  EXPECT_EQ(Alpha(), 115.200012f);
  // The client predicted the tick from the restored state, as the server ran it: the tick that
  // followed the save, again.
  EXPECT_EQ(Trace()["server.punchAngleVel"].AsVector(), firstAfterSave);
  EXPECT_EQ(Trace()["client.predictedPunchAngleVel"].AsVector(), firstAfterSave);

  Tick();
  // 115.2 + (256 - 115.2) x 0.015 / 0.4 on the restored clock (tick base 61), in single precision.
  EXPECT_EQ(Alpha(), 120.480026f);
}

}  // namespace
