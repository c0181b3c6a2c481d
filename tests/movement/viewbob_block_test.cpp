// The view-bob block of the ground walk, run alone on the player of the side this binary links
// (the server's or the client's build of the same code).
#include <gtest/gtest.h>

#include <cmath>

#include "icvar.h"
#include "side_player.h"
#include "tier1/convar.h"

namespace {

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
// The punch velocity that one bob at kWalk and kTime adds with the default variables.
const QAngle kWalkBob(0x1.210378p-3f, -0x1.1e1f0ap-4f, 0.0f);

// Punch velocities worked out by hand from the bob's definition (sines in double, the four
// stored values rounded to float, 0.01f and 0.0025f as floats), starting from no punch.
TEST_F(SIDE_SUITE(ViewBobBlock), MatchesTheDefinitionToTheBit) {
  struct Case {
    const char* what;
    Vector velocity;
    float t;
    const char* variables;  // console text run first
    QAngle punchVelocity;
  } cases[] = {
      {"walking", kWalk, kTime, "", kWalkBob},
      {"running sideways", Vector(320.0f, -45.5f, 0.0f), 12.345f, "", QAngle(-0x1.4b1f8ap+1f, 0x1.8d087ap-1f, 0.0f)},
      // A single-precision sum of squares would change the pitch's last bit here.
      {"climbing", Vector(0x1.913334p+6f, 0x1.28e354p+5f, 0x1.8cccccp+1f), 0x1.eb851ep-5f, "",
       QAngle(0x1.354e44p-1f, 0x1.fe8fe4p-3f, 0.0f)},
      {"late", Vector(-7.25f, 211.0f, -30.0f), 1000.0f, "", QAngle(-0x1.4dacb6p-1f, 0x1.3db5ccp-2f, 0.0f)},
      // Here the yaw factor as a double, the pitch factor as a double, or either sine kept
      // unrounded would each change the last bit.
      {"tick 266", kWalk, 0x1.feb852p+1f, "", QAngle(0x1.9daeacp-1f, -0x1.e77fcp-3f, 0.0f)},
      {"tick 6, at the walking speed", Vector(190.0f, 0.0f, 0.0f), 0x1.70a3d6p-4f, "",
       QAngle(0x1.7d029ap+0f, 0x1.d9adf2p-2f, 0.0f)},
      {"tick 123", Vector(150.0f, 0.0f, 0.0f), 0x1.d851eap+0f, "", QAngle(-0x1.2ac27ep-1f, -0x1.133a3cp-2f, 0.0f)},
      {"slower and stronger", kWalk, 0x1.feb852p+1f, "cl_viewbob_timer 3; cl_viewbob_scale 0.2",
       QAngle(-0x1.1f8fb6p+1f, -0x1.dbd842p-1f, 0.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RevertViewBobVariables();
    Console(c.variables);
    EXPECT_TRUE(BitsEqual(Bob(c.velocity, c.t), c.punchVelocity));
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    RevertViewBobVariables();
    Console(c.command);
    EXPECT_TRUE(BitsEqual(Bob(kWalk, kTime), c.bobs ? kWalkBob : QAngle())) << c.command;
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
  // 0.1f + 0x1.210378p-3f and 0.2f - 0x1.1e1f0ap-4f, each rounded to float.
  EXPECT_TRUE(BitsEqual(GroundMoveAt(kTime), QAngle(0x1.edd044p-3f, 0x1.0a8a14p-3f, 0.3f)));
}

TEST_F(SIDE_SUITE(ViewBobBlock), NegativeScaleReversesBothWaves) {
  EXPECT_TRUE(BitsEqual(Bob(kWalk, kTime), kWalkBob));
  Console("cl_viewbob_scale -0.05");
  EXPECT_TRUE(BitsEqual(Bob(kWalk, kTime), QAngle(-0x1.210378p-3f, 0x1.1e1f0ap-4f, 0.0f)));
}

TEST_F(SIDE_SUITE(ViewBobBlock), VerticalSpeedCountsLikeHorizontal) {
  for (const Vector& velocity :
       {Vector(0.0f, 0.0f, 100.0f), Vector(0.0f, -100.0f, 0.0f), Vector(0.0f, 0.0f, -100.0f)}) {
    EXPECT_TRUE(BitsEqual(Bob(velocity, kTime), kWalkBob)) << velocity.x << " " << velocity.y << " " << velocity.z;
  }
}

TEST_F(SIDE_SUITE(ViewBobBlock), PitchPeaksWhereYawCrossesZero) {
  // timer × t is π/2 as near as floats come: s1 rounds to 1, so the pitch's punch velocity is
  // its largest at 100 units per second, 1; s2 is sin of the float nearest π, about -8.7e-8.
  const float timer = static_cast<float>(M_PI / 2);
  VStdLib_GetICVar()->FindVar("cl_viewbob_timer")->SetValue(timer);
  EXPECT_TRUE(BitsEqual(Bob(kWalk, 1.0f), QAngle(1.0f, -0x1.777a5cp-26f, 0.0f)));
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
  EXPECT_TRUE(BitsEqual(GroundMoveAt(kTime), kWalkBob));
  EXPECT_FALSE(player->m_iEFlags & EFL_DIRTY_ABSVELOCITY);
  EXPECT_TRUE(BitsEqual(player->m_vecAbsVelocity, kWalk));
}

}  // namespace
