// The player crosses from the server to its own client through its network tables: effects,
// health, the flashlight battery to the bit, suit power in 10 bits over 0..100, the devices.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine_fixture.h"

namespace {

// What 10 bits over 0..100 bring across of a suit power value.
float TenBitSuitPower(float power) {
  const auto q = static_cast<uint32_t>(power / 100.0f * 1023.0f + 0.5f);
  return 100.0f * static_cast<float>(q) / 1023.0f;
}

class PlayerNetwork : public EngineTest {
 protected:
  void SetUp() override { StartEngine(); }
};

TEST_F(PlayerNetwork, ClientSeesWhatTheServerHolds) {
  Tick();
  Json trace = Trace();
  EXPECT_EQ(trace["client.health"].AsInt(), 100);
  EXPECT_EQ(trace["client.suitPower"].AsFloat(), 100.0f);
  EXPECT_EQ(trace["client.flashBattery"].AsFloat(), 100.0f);

  Console("impulse 100");
  Tick(3);
  trace = Trace();
  EXPECT_EQ(trace["client.effects"].AsInt(), trace["server.effects"].AsInt());
  EXPECT_EQ(trace["client.effects"].AsInt() & 4, 4);
  // The battery travels as its whole 32-bit pattern.
  EXPECT_EQ(trace["client.flashBattery"].AsFloat(), trace["server.flashBattery"].AsFloat());
  EXPECT_LT(trace["client.flashBattery"].AsFloat(), 100.0f);

  Console("sv_cheats 1; hurtme 7; sv_cheats 0");
  Tick();
  trace = Trace();
  EXPECT_EQ(trace["server.health"].AsInt(), 93);
  EXPECT_EQ(trace["client.health"].AsInt(), 93);
}

TEST_F(PlayerNetwork, SuitPowerIsQuantisedToTenBits) {
  Console("give item_suit; sv_stickysprint 1; +speed");
  Tick(2);
  Console("-speed");
  Tick(37);
  const Json trace = Trace();
  const float server = trace["server.suitPower"].AsFloat();
  ASSERT_LT(server, 100.0f);
  EXPECT_EQ(trace["client.suitPower"].AsFloat(), TenBitSuitPower(server));
  EXPECT_EQ(trace["client.activeDevices"].AsInt(), trace["server.activeDevices"].AsInt());
  EXPECT_EQ(trace["client.activeDevices"].AsInt(), 1);
  Console("sv_stickysprint 0");
}

}  // namespace

namespace {

// The health display follows the server's health through the snapshot: hidden at full health,
// shown within 0.4 s once damage takes it below 100.
TEST_F(PlayerNetwork, HealthDisplayFollowsTheServersHealth) {
  Tick(30);
  EXPECT_EQ(Trace()["client.hud.healthNumber"].AsInt(), 100);
  EXPECT_EQ(Trace()["client.hud.healthAlpha"].AsFloat(), 0.0f);
  Console("sv_cheats 1; hurtme 25; sv_cheats 0");
  Tick(30);
  const Json trace = Trace();
  EXPECT_EQ(trace["client.health"].AsInt(), 75);
  EXPECT_EQ(trace["client.hud.healthNumber"].AsInt(), 75);
  EXPECT_EQ(trace["client.hud.healthAlpha"].AsFloat(), 256.0f);
}

}  // namespace
