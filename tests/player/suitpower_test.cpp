// Suit power: charging with no device active, draining by the active devices' load, the sprint
// that stands still, running out, and the devices' bookkeeping.
#include <gtest/gtest.h>

#include "hl2_convars.h"
#include "player_fixture.h"

namespace {

// Each test starts with the suit on. Update sets the clock and calls UpdateSuitPower directly, so
// one call is exactly one charge or drain step.
class SuitPower : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    player->PutOnSuit(false);
  }
  void Update(float curtime, float frametime) {
    SetTime(curtime, frametime);
    player->UpdateSuitPower();
  }
  float Power() const { return player->m_HL2Local.m_flSuitPower; }
  void SetPower(float power) { player->m_HL2Local.m_flSuitPower = power; }
  // The velocity is set before the sprint starts. A failed assertion here returns only from this
  // helper, not from the calling test.
  void Sprint(const Vector& velocity) {
    player->SetAbsVelocity(velocity);
    player->StartSprinting();
    ASSERT_TRUE(player->IsSprinting());
  }
};

TEST_F(SuitPower, FullWithNoDeviceChangesNothing) {
  // Moves the baseline past whatever SetUp caused, so the zero below counts the update alone.
  TakeNotifications();
  Update(10.0f, 0.015f);
  EXPECT_EQ(Power(), 100.0f);
  EXPECT_EQ(TakeNotifications(), 0);
}

// With the last device off at 2.0, charging may begin at 2.5 inclusive: 2.49 still leaves 50
// untouched.
TEST_F(SuitPower, ChargingWaitsHalfASecondAfterTheLastDevice) {
  player->m_flTimeAllSuitDevicesOff = 2.0f;
  SetPower(50.0f);
  Update(2.49f, 0.015f);
  EXPECT_EQ(Power(), 50.0f);
  Update(2.5f, 0.015f);
  EXPECT_EQ(Power(), 50.1875f);  // 50 + 12.5 x 0.015 s, rounded once to float
  SetPower(99.0f);
  // 99 + 12.5 x 0.25 would be 102.125, so this shows the cap at 100.
  Update(3.0f, 0.25f);
  EXPECT_EQ(Power(), 100.0f);
  // The charge's product stays double up to the one rounding of the sum; rounded first, it
  // would give 0x1.000004p+6.
  SetPower(0x1.fe8006p+5f);
  // The start value plus 0.1875 lies exactly halfway between two floats just above 64. As 0.015f
  // is slightly less than 0.015, the unrounded product stays under that tie and the sum rounds
  // down.
  Update(3.0f, 0.015f);
  EXPECT_EQ(Power(), 0x1.000002p+6f);
}

// On the spot means no horizontal velocity: falling, rising and negative zero all count as
// standing, while 0.01 sideways counts as moving. A drained step costs 12.5 x 0.015 = 0.1875,
// hence 79.8125.
TEST_F(SuitPower, SprintOnTheSpotDrainsOnlyWithStickySprint) {
  const struct {
    Vector velocity;
    int sticky;
    bool drains;
  } cases[] = {
      {Vector(0.0f, 0.0f, 0.0f), 0, false},   {Vector(-0.0f, 0.0f, 120.0f), 0, false},
      {Vector(0.0f, 0.0f, -50.0f), 0, false}, {Vector(0.0f, 0.01f, 0.0f), 0, true},
      {Vector(0.0f, 0.0f, 0.0f), 1, true},    {Vector(0.0f, 0.01f, 0.0f), 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.velocity.x << " " << c.velocity.y << " " << c.velocity.z << " sticky "
                                    << c.sticky);
    sv_stickysprint.SetValue(c.sticky);
    SetPower(80.0f);
    Sprint(c.velocity);
    SetPower(80.0f);  // after the start's own cost, if any
    Update(5.0f, 0.015f);
    EXPECT_EQ(Power(), c.drains ? 79.8125f : 80.0f);
    // Ends the sprint so that the next case starts a new one under its own sticky setting.
    player->EndSprint();
  }
}

TEST_F(SuitPower, SprintOnTheSpotUnderWaterDrainsTheBreatherOnly) {
  player->SetAbsVelocity(Vector());
  player->SetPlayerUnderwater(true);
  Sprint(Vector());
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, bits_SUIT_DEVICE_SPRINT | bits_SUIT_DEVICE_BREATHER);
  SetPower(50.0f);
  // A one-second frame makes the loss equal the rate. Sprint and breather together would take 12.5
  // + 6.7 = 19.2; standing still leaves only the breather's 6.7.
  Update(5.0f, 1.0f);
  EXPECT_NEAR(50.0f - Power(), 6.7f, 1e-5f);
}

// Both conditions are needed: only skill 1 with the episodic setting on halves 6.7 to 3.35. The
// sprint's rate stays 12.5 in every case.
TEST_F(SuitPower, TheBreatherIsHalvedOnEasyInTheEpisodicGame) {
  const struct {
    int skill;
    int episodic;
    float rate;
  } cases[] = {{1, 1, 3.35f}, {2, 1, 6.7f}, {3, 1, 6.7f}, {1, 0, 6.7f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", episodic " << c.episodic);
    skill.SetValue(c.skill);
    hl2_episodic.SetValue(c.episodic);
    EXPECT_EQ(g_BreatherSuitDevice.DrainRate(), c.rate) << c.skill << " " << c.episodic;
    EXPECT_EQ(g_SprintSuitDevice.DrainRate(), 12.5f);
  }
}

TEST_F(SuitPower, RunningOutEndsTheSprint) {
  Sprint(Vector(100.0f, 0.0f, 0.0f));
  SetPower(1.0f);
  // 1 - 12.5 x 0.25 is -2.125; the result is held at 0 and the shortfall switches the sprint off.
  // That stamps the off time 5.0, so charging resumes at 5.5.
  Update(5.0f, 0.25f);
  EXPECT_EQ(Power(), 0.0f);
  EXPECT_FALSE(player->IsSprinting());
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, 0);
  EXPECT_EQ(player->m_flMaxspeed, 190.0f);
  EXPECT_EQ(player->m_flTimeAllSuitDevicesOff, 5.0f);
  Update(5.49f, 0.015f);
  EXPECT_EQ(Power(), 0.0f);
  Update(5.5f, 0.015f);
  EXPECT_GT(Power(), 0.0f);
}

// 3.125 - 12.5 x 0.25 is exactly 0, which is not yet a shortfall. The sprint ends one update
// later, when the drain would go below zero.
TEST_F(SuitPower, DrainingToExactlyZeroKeepsTheSprintGoing) {
  Sprint(Vector(100.0f, 0.0f, 0.0f));
  SetPower(3.125f);
  Update(5.0f, 0.25f);
  EXPECT_EQ(Power(), 0.0f);
  EXPECT_TRUE(player->IsSprinting());
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, bits_SUIT_DEVICE_SPRINT);
  Update(5.25f, 0.25f);
  EXPECT_FALSE(player->IsSprinting());
  EXPECT_EQ(Power(), 0.0f);
}

// Unlike the sprint, the breather stays active with no power left, and an active device also keeps
// the suit from charging.
TEST_F(SuitPower, AnEmptyBreatherStaysAtZero) {
  player->SetPlayerUnderwater(true);
  SetPower(0.0f);
  for (int i = 0; i < 3; ++i) Update(5.0f + i, 0.015f);
  EXPECT_EQ(Power(), 0.0f);
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, bits_SUIT_DEVICE_BREATHER);
}

TEST_F(SuitPower, InfinitePowerNeverDrainsButStillCharges) {
  sv_infinite_aux_power.SetValue(1);
  Sprint(Vector(100.0f, 0.0f, 0.0f));
  SetPower(40.0f);
  Update(5.0f, 0.25f);
  EXPECT_EQ(Power(), 40.0f);
  player->EndSprint();
  // The sprint ended at 5.0, so the half-second wait is over: 40 + 3.125 = 43.125. The sum also
  // shows that switching off cost nothing under infinite power.
  Update(6.0f, 0.25f);
  EXPECT_EQ(Power(), 43.125f);
}

TEST_F(SuitPower, TheFlashlightIsNeverADevice) {
  for (float scale : {1.0f, 0.1f, 5.0f}) {
    SCOPED_TRACE(testing::Message() << "drain scale " << scale);
    player->m_flFlashlightPowerDrainScale = scale;
    player->SwitchFlashlightOn();
    SetPower(60.0f);
    // The rise of 3.125 with the light on is the proof, since an active device would have blocked
    // charging, whatever the drain scale.
    Update(5.0f, 0.25f);
    EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, 0);
    EXPECT_EQ(Power(), 63.125f);
    player->SwitchFlashlightOff();
  }
}

// The limit is inclusive: 9.99 is refused and 10 is enough.
TEST_F(SuitPower, SprintNeedsTheSuitAndATenthOfThePower) {
  SetPower(9.99f);
  player->StartSprinting();
  EXPECT_FALSE(player->IsSprinting());
  SetPower(10.0f);
  player->StartSprinting();
  EXPECT_TRUE(player->IsSprinting());
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, bits_SUIT_DEVICE_SPRINT);
  player->EndSprint();
  EXPECT_EQ(Power(), 10.0f - 1.25f);  // a device's switch-off costs a tenth of its rate

  player->m_Local.m_bWearingSuit = false;
  // Full power leaves the missing suit as the only reason for the refusal.
  SetPower(100.0f);
  player->StartSprinting();
  EXPECT_FALSE(player->IsSprinting());
}

TEST_F(SuitPower, SpeedButtonStartsAndEndsTheSprintUnlessSticky) {
  host.ExecuteNow("+speed");
  Tick();
  EXPECT_TRUE(player->IsSprinting());
  host.ExecuteNow("-speed");
  Tick();
  EXPECT_FALSE(player->IsSprinting());

  // In sticky mode a press toggles the sprint and a release is ignored, so it takes the second
  // press to stop.
  sv_stickysprint.SetValue(1);
  host.ExecuteNow("+speed");
  Tick();
  host.ExecuteNow("-speed");
  Tick(3);
  EXPECT_TRUE(player->IsSprinting());
  // The release before cost 1.25; a sticky sprinter on the spot drains since.
  EXPECT_LT(Trace()["server.suitPower"].AsFloat(), 98.75f);
  host.ExecuteNow("+speed");
  Tick();
  EXPECT_FALSE(player->IsSprinting());
  // The release after the stopping press must not start another sprint.
  host.ExecuteNow("-speed");
  Tick();
  EXPECT_FALSE(player->IsSprinting());
}

}  // namespace
