// The player's pre-think: the order of its two updates, and the breather under water.
#include <gtest/gtest.h>

#include <cstdlib>

#include "entitylist.h"
#include "player_fixture.h"

namespace {

class PreThink : public PlayerTest {};

// The battery's run-out reports the suit power, which the suit-power update charges: the value
// shows which update ran first.
TEST_F(PreThink, InAVehicleTheClientStateComesFirst) {
  // Charged first, 50 becomes 50.1875, and a hundredth of that in float is 0x1.00f5c2p-1.
  const struct {
    bool inVehicle;
    float value;
  } cases[] = {{true, 0.5f}, {false, 0x1.00f5c2p-1f}};
  Console("ent_create logic_playerproxy");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inVehicle ? "in a vehicle" : "on foot");
    player->m_hVehicle = c.inVehicle ? gEntList.GetEntityByIndex(0) : nullptr;
    ASSERT_EQ(player->IsInAVehicle(), c.inVehicle);
    player->m_HL2Local.m_flSuitPower = 50.0f;
    player->m_HL2Local.m_flFlashBattery = 0.00001f;
    player->AddEffectFlags(EF_DIMLIGHT);
    SetTime(10.0f, 0.015f);
    TakeEvents();
    player->PreCommandThink();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    const std::string prefix = "output OnFlashlightOff ";
    ASSERT_EQ(events[1].rfind(prefix, 0), 0u) << events[1];
    EXPECT_EQ(strtof(events[1].c_str() + prefix.size(), nullptr), c.value);
    EXPECT_EQ(player->m_HL2Local.m_flSuitPower.Get(), 50.1875f);
  }
}

TEST_F(PreThink, TheBreatherRunsWhileTheEyesAreUnderWater) {
  player->PutOnSuit(false);
  const struct {
    int waterLevel;
    int devices;
  } steps[] = {{2, 0}, {3, bits_SUIT_DEVICE_BREATHER}, {3, bits_SUIT_DEVICE_BREATHER}, {1, 0}};
  int step = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << ++step << ", water level " << s.waterLevel);
    player->m_nWaterLevel = s.waterLevel;
    Tick();
    EXPECT_EQ(Trace()["server.activeDevices"].AsInt(), s.devices) << s.waterLevel;
  }
}

}  // namespace
