// The flashlight battery: drain while lit, recharge while dark, the cap, the run-out, and the
// stores that it makes (each one a network change).
#include <gtest/gtest.h>

#include "hl2_convars.h"
#include "logic_playerproxy.h"
#include "player_fixture.h"

namespace {

// Update runs the client-state update by itself, with no tick around it, so a test sees exactly
// one battery step. Light sets only the effect flag, so no switch sound or output gets in among
// the events.
class Battery : public PlayerTest {
 protected:
  // One client-state update at the frame time.
  void Update(float frametime) {
    SetTime(1.0f, frametime);
    player->UpdateClientState();
  }
  void Light(bool lit) {
    if (lit) {
      player->AddEffectFlags(EF_DIMLIGHT);
    } else {
      player->RemoveEffectFlags(EF_DIMLIGHT);
    }
  }
};

// The rows fit a drain of 0.001 and a recharge of 50 per second. In 0.015 s a dark battery gains
// 0.75, so 99.5 would reach 100.25 and is cut to 100. Near 100, floats lie about 0.0000076 apart:
// a 0.003 s frame drains 0.000003, under half a step, and the value stays 100.
TEST_F(Battery, OneUpdateMovesItToTheExactValue) {
  const struct {
    const char* what;
    float battery;
    bool lit;
    bool infinite;
    float frametime;
    float expected;
    long stores;
  } cases[] = {
      {"full, lit", 100.0f, true, false, 0.015f, 99.99998474121094f, 1},
      {"full, lit, a short frame loses the drain in rounding", 100.0f, true, false, 0.003f, 100.0f, 0},
      {"full, dark", 100.0f, false, false, 0.015f, 100.0f, 0},
      {"nearly full, dark: capped before the one store", 99.5f, false, false, 0.015f, 100.0f, 1},
      {"empty, dark", 0.0f, false, false, 0.015f, 0.75f, 1},
      {"empty, lit, paused: 0 is not below 0", 0.0f, true, false, 0.0f, 0.0f, 0},
      {"lit with infinite power recharges", 50.0f, true, true, 0.015f, 50.75f, 1},
      {"lit with infinite power stops at the cap", 99.99f, true, true, 0.015f, 100.0f, 1},
      // Values where the place of rounding shows: the drain is one double expression, the
      // recharge a float product and then a float sum.
      {"lit, drained in double, not in float", 0x1.0c6f7ap-16f, true, false, 0.015f, 0x1.0c6f8p-20f, 1},
      {"lit, the drain's product is not rounded to float", 0x1.c4fc28p-15f, true, false, 0.015f, 0x1.4727e6p-15f, 1},
      {"dark, the recharge's product is rounded to float", 0x1.000006p-1f, false, false, 0.015f, 0x1.400004p+0f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sv_infinite_aux_power.SetValue(c.infinite ? 1 : 0);
    Light(c.lit);
    player->m_HL2Local.m_flFlashBattery = c.battery;
    // Setting up the row may itself mark a change; only the update's stores are to be counted.
    TakeNotifications();
    Update(c.frametime);
    EXPECT_EQ(player->m_HL2Local.m_flFlashBattery.Get(), c.expected);
    EXPECT_EQ(TakeNotifications(), c.stores);
    EXPECT_EQ(player->GetEffects(), c.lit ? EF_DIMLIGHT : 0);
  }
}

// One frame drains 0.000015, more than the 0.00001 left, so the result falls below 0 and is stored
// as 0. The light is off from then on, so the second update adds 0.75.
TEST_F(Battery, RunningOutSwitchesTheLightOffAtExactlyZero) {
  Console("ent_create logic_playerproxy");
  Light(true);
  player->m_HL2Local.m_flFlashBattery = 0.00001f;
  TakeEvents();
  Update(0.015f);
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery.Get(), 0.0f);
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"sound HL2Player.FlashLightOff 1", "output OnFlashlightOff 1"}));
  Update(0.015f);
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery.Get(), 0.75f);
}

// Switching on does not look at the charge. The next update finds 0 minus the drain below 0 and
// puts the light out, without recharging in that same step.
TEST_F(Battery, AnEmptyBatteryLetsTheLightOnUntilTheNextUpdate) {
  player->m_HL2Local.m_flFlashBattery = 0.0f;
  player->SwitchFlashlightOn();
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  Update(0.015f);
  EXPECT_EQ(player->GetEffects(), 0);
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery.Get(), 0.0f);
}

TEST_F(Battery, SpawnFillsIt) {
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery.Get(), 100.0f);
  Tick();
  EXPECT_EQ(Trace()["server.flashBattery"].AsFloat(), 100.0f);
}

TEST_F(Battery, AFullDarkBatteryMarksNothingOverManyCommands) {
  Tick();
  // Clears away what the spawn and the first tick marked.
  TakeNotifications();
  Tick(50);
  EXPECT_EQ(TakeNotifications(), 0);
}

}  // namespace
