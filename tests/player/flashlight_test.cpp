// Switching the player's flashlight: the switch-on rule, the outputs and sounds, and the
// switch-off in both flashlight modes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hl2_convars.h"
#include "logic_playerproxy.h"
#include "player_fixture.h"

namespace {

using Events = std::vector<std::string>;

class Flashlight : public PlayerTest {
 protected:
  // The impulse acts in the tick that follows the console command, so this goes through the whole
  // command path, where a direct SwitchFlashlightOn or SwitchFlashlightOff acts at once.
  void Impulse100() {
    Console("impulse 100");
    Tick();
  }
};

TEST_F(Flashlight, ImpulseTogglesTheLightWithSoundsAndOutputs) {
  Console("ent_create logic_playerproxy");
  TakeEvents();
  Impulse100();
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  EXPECT_EQ(Trace()["server.effects"].AsInt(), EF_DIMLIGHT);
  EXPECT_EQ(TakeEvents(), (Events{"sound HL2Player.FlashLightOn 1", "output OnFlashlightOn 1"}));
  Impulse100();
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(TakeEvents(), (Events{"sound HL2Player.FlashLightOff 1", "output OnFlashlightOff 1"}));
}

// Every way of switching hands the proxy's inputs the player as activator and as caller.
TEST_F(Flashlight, OutputsComeFromThePlayer) {
  using Player = CHL2_Player;
  // The rows depend on their order: the switch-off puts out the light that the first row lit, and
  // the last row lights it afresh and leaves a charge of 0.00001, less than the 0.000015 that a
  // 0.015 s update drains.
  const struct {
    const char* what;
    void (*act)(Player* p);
    bool on;
  } cases[] = {
      {"switch-on", [](Player* p) { p->SwitchFlashlightOn(); }, true},
      {"switch-off", [](Player* p) { p->SwitchFlashlightOff(); }, false},
      {"battery running out",
       [](Player* p) {
         p->SwitchFlashlightOn();
         p->m_HL2Local.m_flFlashBattery = 0.00001f;
         p->UpdateClientState();
       },
       false},
  };
  Console("ent_create logic_playerproxy");
  CLogicPlayerProxy* proxy = player->FindPlayerProxy();
  ASSERT_NE(proxy, nullptr);
  // The impulse, as the user gives it: on, then off.
  Impulse100();
  Impulse100();
  for (const CBaseEntityOutput* output : {&proxy->m_OnFlashlightOn, &proxy->m_OnFlashlightOff}) {
    SCOPED_TRACE(output->GetName());
    EXPECT_EQ(output->TimesFired(), 1);
    EXPECT_EQ(output->LastFiring().activator.Get(), player);
    EXPECT_EQ(output->LastFiring().caller.Get(), player);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CBaseEntityOutput& output = c.on ? proxy->m_OnFlashlightOn : proxy->m_OnFlashlightOff;
    // Counted afresh for each row, because the outputs have already fired for the impulses and
    // earlier rows. The last row fires OnFlashlightOn too, but only its OnFlashlightOff is looked
    // at.
    const int fired = output.TimesFired();
    SetTime(1.0f, 0.015f);
    c.act(player);
    EXPECT_EQ(output.TimesFired(), fired + 1);
    EXPECT_EQ(output.LastFiring().activator.Get(), player);
    EXPECT_EQ(output.LastFiring().caller.Get(), player);
    EXPECT_EQ(output.LastFiring().value, 1.0f);
  }
}

TEST_F(Flashlight, ForbiddenLightStaysDarkSilently) {
  Console("ent_create logic_playerproxy");
  player->AllowFlashlight(false);
  TakeEvents();
  TakeNotifications();
  Impulse100();
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(TakeEvents(), Events{});
  EXPECT_EQ(TakeNotifications(), 0);
}

// The values fit a product with 0.01f, not a division by 100: 99 * 0.01f rounds to 0.98999995,
// while 99 / 100 would give 0.99000001. The light stays lit from row to row, which does no harm,
// as a switch-on while lit fires again.
TEST_F(Flashlight, OnFlashlightOnCarriesAHundredthOfTheSuitPower) {
  const struct {
    float suitPower;
    float value;
  } cases[] = {{100.0f, 1.0f}, {50.0f, 0.5f}, {99.0f, 0.9899999499320984f}};
  Console("ent_create logic_playerproxy");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "suit power " << c.suitPower);
    player->m_HL2Local.m_flSuitPower = c.suitPower;
    TakeEvents();
    player->SwitchFlashlightOn();
    const Events events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    const std::string prefix = "output OnFlashlightOn ";
    // Must hold before the number is read, since strtof starts right behind the prefix.
    ASSERT_EQ(events[1].rfind(prefix, 0), 0u) << events[1];
    EXPECT_EQ(strtof(events[1].c_str() + prefix.size(), nullptr), c.value) << c.suitPower;
    EXPECT_EQ(player->FindPlayerProxy()->m_OnFlashlightOn.LastFiring().value, c.value) << c.suitPower;
  }
}

TEST_F(Flashlight, SwitchOnWhileLitRepeatsSoundAndOutputButChangesNothing) {
  Console("ent_create logic_playerproxy");
  player->SwitchFlashlightOn();
  TakeEvents();
  TakeNotifications();
  player->SwitchFlashlightOn();
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  EXPECT_EQ(TakeNotifications(), 0);
  EXPECT_EQ(TakeEvents(), (Events{"sound HL2Player.FlashLightOn 1", "output OnFlashlightOn 1"}));
}

// Without a proxy entity there is nothing to fire the output; the flag and the sound do not depend
// on one.
TEST_F(Flashlight, NoProxyNoOutputButTheSwitchIsComplete) {
  player->SwitchFlashlightOn();
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  EXPECT_EQ(TakeEvents(), Events{"sound HL2Player.FlashLightOn 1"});
}

// The player keeps the proxy it found first, even when another is created. Once that one is
// removed, the next lookup must not hand back the dead entity but find the second.
TEST_F(Flashlight, ProxyIsFoundOnceAndForgottenWhenRemoved) {
  Console("ent_create logic_playerproxy targetname first");
  CLogicPlayerProxy* first = player->FindPlayerProxy();
  ASSERT_NE(first, nullptr);
  Console("ent_create logic_playerproxy targetname second");
  EXPECT_EQ(player->FindPlayerProxy(), first);
  UTIL_Remove(first);
  CLogicPlayerProxy* second = player->FindPlayerProxy();
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->GetEntityName(), "second");
  TakeEvents();
  // Output names match without regard to case, and the event carries the output's own spelling; an
  // unknown name is passed over without an event.
  player->FireProxyOutput("onflashlightOFF", 0.25f, player, player);
  player->FireProxyOutput("OnNoSuchOutput", 0.25f, player, player);
  EXPECT_EQ(TakeEvents(), Events{"output OnFlashlightOff 0.25"});
}

// The inputs act at once, so their effect is checked without a tick. The ban outlasts the
// switch-off: the impulse in between must fail, and only after EnableFlashlight does the same
// impulse light it.
TEST_F(Flashlight, DisableInputSwitchesOffAndForbidsEnableAllows) {
  player->SwitchFlashlightOn();
  Console("ent_fire !player DisableFlashlight");
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_TRUE(player->m_bFlashlightDisabled);
  Impulse100();
  EXPECT_EQ(player->GetEffects(), 0);
  Console("ent_fire !player EnableFlashlight");
  EXPECT_FALSE(player->m_bFlashlightDisabled);
  Impulse100();
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  EXPECT_TRUE(Trace()["server.flashlightDisabled"].AsBool() == false);
}

// hurtme works only with cheats on, and 100 takes the whole health. No proxy was created, so the
// sound is the only event.
TEST_F(Flashlight, DeathSwitchesALitLightOff) {
  Console("sv_cheats 1");
  player->SwitchFlashlightOn();
  TakeEvents();
  Console("hurtme 100");
  EXPECT_EQ(player->GetHealth(), 0);
  EXPECT_FALSE(player->IsAlive());
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(TakeEvents(), Events{"sound HL2Player.FlashLightOff 1"});
}

// Both modes: no suit needed, no suit device made active.
class FlashlightInEitherMode : public PlayerTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Replaces the usual set-up, so that the game directory is on the command line from the start,
  // before the server decides the mode.
  void SetUp() override { StartPlayer({"-game", GetParam()}); }
};

// Switches on once without the suit and once with it; in neither mode may the light count as an
// active suit device.
TEST_P(FlashlightInEitherMode, SwitchesOnWithoutTheSuitAndAddsNoDevice) {
  ASSERT_FALSE(player->IsSuitEquipped());
  player->SwitchFlashlightOn();
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, 0);
  player->PutOnSuit(false);
  player->SwitchFlashlightOff();
  player->SwitchFlashlightOn();
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, 0);
}

// With "content" the light runs on its battery, with "hl2" on the suit.
INSTANTIATE_TEST_SUITE_P(Modes, FlashlightInEitherMode, ::testing::Values("content", "hl2"));

// The suit-powered mode (game directory "hl2"): the light can be switched off again.
class SuitPoweredFlashlight : public PlayerTest {
 protected:
  void SetUp() override {
    StartPlayer({"-game", "hl2"});
    Console("ent_create logic_playerproxy");
    TakeEvents();
  }
};

TEST_F(SuitPoweredFlashlight, ImpulseSwitchesTheLightOffAgain) {
  // Stops here if "-game hl2" did not select the mode, as the rest would then be testing the
  // battery light.
  ASSERT_TRUE(UsesSuitPoweredFlashlight());
  Console("impulse 100");
  Tick();
  ASSERT_EQ(player->GetEffects(), EF_DIMLIGHT);
  TakeEvents();
  Console("impulse 100");
  Tick();
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(TakeEvents(), (Events{"sound HL2Player.FlashLightOff 1", "output OnFlashlightOff 1"}));
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery, -1.0f);
}

TEST_F(SuitPoweredFlashlight, DisableInputAndDeathSwitchItOff) {
  player->SwitchFlashlightOn();
  Console("ent_fire !player DisableFlashlight");
  EXPECT_EQ(player->GetEffects(), 0);
  // The ban must be lifted before the light can be lit again for the second half, a death by more
  // damage than there is health.
  Console("ent_fire !player EnableFlashlight; sv_cheats 1");
  player->SwitchFlashlightOn();
  Console("hurtme 200");
  EXPECT_EQ(player->GetEffects(), 0);
}

TEST_F(SuitPoweredFlashlight, AnActiveFlashlightDeviceIsRemovedOnTheWay) {
  player->PutOnSuit(false);
  player->SwitchFlashlightOn();
  // Nothing in the game makes the device active; should anything, the switch-off tidies it.
  player->m_HL2Local.m_bitsActiveDevices = bits_SUIT_DEVICE_FLASHLIGHT;
  // Bit and load are set as a pair, the state that one active device leaves; the switch-off must
  // bring both back to zero.
  player->m_flSuitPowerLoad = g_FlashlightSuitDevice.DrainRate();
  player->SwitchFlashlightOff();
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, 0);
  EXPECT_EQ(player->m_flSuitPowerLoad, 0.0f);
}

// The first two charges would put the light out in battery mode. Here each update replaces
// whatever it finds with -1 and leaves the light on.
TEST_F(SuitPoweredFlashlight, BatteryHoldsAtMinusOneAndNeverSwitchesTheLightOff) {
  player->SwitchFlashlightOn();
  for (float battery : {0.00001f, 0.0f, 100.0f}) {
    SCOPED_TRACE(testing::Message() << "battery " << battery);
    player->m_HL2Local.m_flFlashBattery = battery;
    SetTime(1.0f, 0.015f);
    player->UpdateClientState();
    EXPECT_EQ(player->m_HL2Local.m_flFlashBattery, -1.0f);
    EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  }
  player->SwitchFlashlightOff();
  // Drops the switch-off's own change, so the zero below shows that an update at -1 stores nothing
  // more.
  TakeNotifications();
  player->UpdateClientState();
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery, -1.0f);
  EXPECT_EQ(TakeNotifications(), 0);
}

}  // namespace
