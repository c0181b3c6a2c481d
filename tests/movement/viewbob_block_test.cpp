// The view-bob block of the ground walk, run alone on the player of the side this binary links
// (the server's or the client's build of the same code).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "icvar.h"
#include "side_player.h"
#include "tier1/convar.h"

namespace {

// The bob as the game defines it: s1, pitch, s2 and yaw rounded to float, every product and
// square root in double; the punch velocity starts at zero and gains 20 times the angle. The
// four are stored through volatile, since g++ 12 may otherwise skip their rounding.
QAngle ExpectedPunchVelocity(const Vector& v, float t, float timer, float scale) {
  const double speed = std::sqrt((double(v.x) * v.x + double(v.y) * v.y) + double(v.z) * v.z);
  const volatile float s1 = static_cast<float>(std::sin(double(timer) * t));
  const volatile float pitch = static_cast<float>(((speed * s1) * scale) * 0.01f);
  const volatile float s2 = static_cast<float>(std::sin((double(t) + t) * timer));
  const volatile float yaw = static_cast<float>(((speed * s2) * scale) * 0.0025f);
  return QAngle(0.0f + 20.0f * pitch, 0.0f + 20.0f * yaw, 0.0f + 20.0f * 0.0f);
}

class SIDE_SUITE(ViewBobBlock) : public EngineTest {
 protected:
  void SetUp() override {
    RevertViewBobVariables();
    StartEngine(SideOptions());
    player = SidePlayer();
    ASSERT_NE(player, nullptr);
  }

  // Runs the ground walk once at time t with the player moving at `velocity` and no punch yet;
  // returns the punch velocity after it.
  QAngle Bob(const Vector& velocity, float t) {
    player->SetAbsVelocity(velocity);
    player->m_Local.m_vecPunchAngleVel = QAngle();
    return GroundMoveAt(t);
  }

  QAngle GroundMoveAt(float t) {
    gpGlobals->curtime = t;
    gpGlobals->frametime = gpGlobals->interval_per_tick;
    CMoveData move;
    move.m_flMaxSpeed = player->m_flMaxspeed;
    move.m_vecVelocity = player->m_vecAbsVelocity;
    move.m_vecAbsOrigin = player->GetAbsOrigin();
    movement.SetCurrent(player, &move);
    movement.GroundMove();
    return player->m_Local.m_vecPunchAngleVel;
  }

  decltype(SidePlayer()) player = nullptr;
  CHL2GameMovement movement;
};

const Vector kWalk(100.0f, 0.0f, 0.0f);
constexpr float kTime = 0.3f;

TEST_F(SIDE_SUITE(ViewBobBlock), MatchesTheDefinitionToTheBit) {
  struct Case {
    Vector velocity;
    float t;
  } cases[] = {
      {kWalk, kTime},
      {Vector(320.0f, -45.5f, 0.0f), 12.345f},
      // Here a single-precision sum of squares would change the pitch's last bit.
      {Vector(100.3f, 100.3f * 0.37f, 3.1f), 4 * 0.015f},
      {Vector(-7.25f, 211.0f, -30.0f), 1000.0f},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(BitsEqual(Bob(c.velocity, c.t), ExpectedPunchVelocity(c.velocity, c.t, 10.0f, 0.05f)))
        << "t " << c.t << " velocity " << c.velocity.x;
  }
}

TEST_F(SIDE_SUITE(ViewBobBlock), ConsoleValuesThatGiveNoPunch) {
  struct Case {
    const char* command;
    bool bobs;
  } cases[] = {
      {"cl_viewbob_enabled 0", false}, {"cl_viewbob_enabled 0.5", false},  {"cl_viewbob_enabled -1", false},
      {"cl_viewbob_enabled 5", true},  {"cl_viewbob_enabled 1", true},     {"cl_viewbob_timer 0", false},
      {"cl_viewbob_scale 0", false},   {"sv_suppress_viewpunch 1", false}, {"sv_suppress_viewpunch 0.5", true},
  };
  const QAngle bob = ExpectedPunchVelocity(kWalk, kTime, 10.0f, 0.05f);
  for (const Case& c : cases) {
    RevertViewBobVariables();
    Console(c.command);
    EXPECT_TRUE(BitsEqual(Bob(kWalk, kTime), c.bobs ? bob : QAngle())) << c.command;
  }
}

TEST_F(SIDE_SUITE(ViewBobBlock), EnabledIsClampedToItsBounds) {
  ConVar* enabled = VStdLib_GetICVar()->FindVar("cl_viewbob_enabled");
  Console("cl_viewbob_enabled 5");
  EXPECT_EQ(enabled->GetFloat(), 1.0f);
  Console("cl_viewbob_enabled -1");
  EXPECT_EQ(enabled->GetFloat(), 0.0f);
  Console("cl_viewbob_enabled 0.5");
  EXPECT_EQ(enabled->GetInt(), 0);
}

TEST_F(SIDE_SUITE(ViewBobBlock), NothingWhilePaused) {
  Console("pause");
  EXPECT_TRUE(BitsEqual(Bob(kWalk, kTime), QAngle()));
  Console("unpause");
  EXPECT_FALSE(BitsEqual(Bob(kWalk, kTime), QAngle()));
}

TEST_F(SIDE_SUITE(ViewBobBlock), StandingStillLeavesThePunchVelocityUntouched) {
  player->SetAbsVelocity(Vector());
  player->m_Local.m_vecPunchAngleVel = QAngle(1.5f, -2.0f, 0.25f);
  const long changes = player->NetworkChangeCount();
  EXPECT_TRUE(BitsEqual(GroundMoveAt(kTime), QAngle(1.5f, -2.0f, 0.25f)));
  EXPECT_EQ(player->NetworkChangeCount(), changes);
}

TEST_F(SIDE_SUITE(ViewBobBlock), PunchVelocityAccumulatesInSinglePrecision) {
  player->SetAbsVelocity(kWalk);
  player->m_Local.m_vecPunchAngleVel = QAngle(0.1f, 0.2f, 0.3f);
  const QAngle added = ExpectedPunchVelocity(kWalk, kTime, 10.0f, 0.05f);
  // 20 × pitch is exact in float here, so the sum is the float sum of the two.
  EXPECT_TRUE(BitsEqual(GroundMoveAt(kTime), QAngle(0.1f + added.x, 0.2f + added.y, 0.3f)));
}

TEST_F(SIDE_SUITE(ViewBobBlock), NegativeScaleReversesBothWaves) {
  const QAngle positive = Bob(kWalk, kTime);
  Console("cl_viewbob_scale -0.05");
  const QAngle negative = Bob(kWalk, kTime);
  EXPECT_NE(positive.x, 0.0f);
  EXPECT_NE(positive.y, 0.0f);
  EXPECT_TRUE(BitsEqual(negative, QAngle(-positive.x, -positive.y, 0.0f)));
}

TEST_F(SIDE_SUITE(ViewBobBlock), VerticalSpeedCountsLikeHorizontal) {
  EXPECT_TRUE(BitsEqual(Bob(Vector(0.0f, 0.0f, 100.0f), kTime), Bob(Vector(100.0f, 0.0f, 0.0f), kTime)));
  EXPECT_TRUE(BitsEqual(Bob(Vector(0.0f, -100.0f, 0.0f), kTime), Bob(Vector(100.0f, 0.0f, 0.0f), kTime)));
}

TEST_F(SIDE_SUITE(ViewBobBlock), PitchPeaksWhereYawCrossesZero) {
  // timer × t is π/2 as near as floats come: s1 rounds to 1, and s2 = sin(π) is all but 0.
  const float timer = static_cast<float>(M_PI / 2);
  VStdLib_GetICVar()->FindVar("cl_viewbob_timer")->SetValue(timer);
  const QAngle punch = Bob(kWalk, 1.0f);
  EXPECT_EQ(punch.x, 20.0f * static_cast<float>((100.0 * 0.05f) * 0.01f));
  EXPECT_LT(std::fabs(punch.y), 1e-7f);
}

TEST_F(SIDE_SUITE(ViewBobBlock), VehicleStopsThePunchOnlyWhileItExists) {
  player->m_hVehicle = SideWorld();
  EXPECT_TRUE(BitsEqual(Bob(kWalk, kTime), QAngle()));
  // A handle to an entity that is gone is no vehicle.
  static_cast<CBaseHandle&>(player->m_hVehicle) = CBaseHandle(0, 999);
  EXPECT_FALSE(BitsEqual(Bob(kWalk, kTime), QAngle()));
}

TEST_F(SIDE_SUITE(ViewBobBlock), DirtyAbsoluteVelocityIsRecomputedFirst) {
  player->SetAbsVelocity(Vector());
  player->m_Local.m_vecPunchAngleVel = QAngle();
  // The local velocity changes; the absolute one is only marked out of date.
  player->SetLocalVelocity(kWalk);
  ASSERT_TRUE(player->m_iEFlags & EFL_DIRTY_ABSVELOCITY);
  EXPECT_TRUE(BitsEqual(GroundMoveAt(kTime), ExpectedPunchVelocity(kWalk, kTime, 10.0f, 0.05f)));
  EXPECT_FALSE(player->m_iEFlags & EFL_DIRTY_ABSVELOCITY);
  EXPECT_TRUE(BitsEqual(player->m_vecAbsVelocity, kWalk));
}

}  // namespace
