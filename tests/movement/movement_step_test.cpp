// Whole movement steps on the player of the side this binary links: when the ground walk (and
// with it the bob) runs, and that the bob leaves the walk's results exactly as they are.
#include <gtest/gtest.h>

#include <vector>

#include "side_player.h"

namespace {

class SIDE_SUITE(MovementStep) : public EngineTest {
 protected:
  void SetUp() override {
    RevertViewBobVariables();
    MovementWorld().Reset();
    StartEngine(SideOptions());
    player = SidePlayer();
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override {
    MovementWorld().Reset();
    EngineTest::TearDown();
  }

  // The player walks forward at 100 units per second on the floor, with no punch yet.
  void WalkingOnTheFloor() {
    player->InitMovementState();
    player->m_nTickBase = 20;
    player->SetAbsVelocity(Vector(100.0f, 0.0f, 0.0f));
    player->m_hGroundEntity = SideWorld();
    player->m_Local.m_vecPunchAngle = QAngle();
    player->m_Local.m_vecPunchAngleVel = QAngle();
  }

  static CUserCmd Forward(int buttons = 0) {
    CUserCmd cmd;
    cmd.forwardmove = 450.0f;
    cmd.buttons = IN_FORWARD | buttons;
    return cmd;
  }

  decltype(SidePlayer()) player = nullptr;
};

TEST_F(SIDE_SUITE(MovementStep), BobsOnlyInTheGroundWalk) {
  using Player = std::remove_pointer_t<decltype(SidePlayer())>;
  struct Case {
    const char* name;
    void (*prepare)(Player* p);
    int buttons;
    bool bobs;
  } cases[] = {
      {"walking", [](Player*) {}, 0, true},
      {"move type 1", [](Player* p) { p->m_MoveType = MOVETYPE_ISOMETRIC; }, 0, true},
      {"jump pressed", [](Player*) {}, IN_JUMP, false},
      {"jump held since the last command", [](Player* p) { p->m_nOldButtons = IN_JUMP; }, IN_JUMP, true},
      {"water jump", [](Player* p) { p->m_flWaterJumpTime = 0.5f; }, 0, false},
      {"water level 1", [](Player* p) { p->m_nWaterLevel = 1; }, 0, true},
      {"water level 2", [](Player* p) { p->m_nWaterLevel = 2; }, 0, false},
      {"water level 3", [](Player* p) { p->m_nWaterLevel = 3; }, 0, false},
      {"in the air", [](Player* p) { p->SetAbsOrigin(Vector(0.0f, 0.0f, 50.0f)); }, 0, false},
      {"move type none", [](Player* p) { p->m_MoveType = MOVETYPE_NONE; }, 0, false},
      {"move type step", [](Player* p) { p->m_MoveType = MOVETYPE_STEP; }, 0, false},
      {"move type fly", [](Player* p) { p->m_MoveType = MOVETYPE_FLY; }, 0, false},
      {"move type noclip", [](Player* p) { p->m_MoveType = MOVETYPE_NOCLIP; }, 0, false},
      {"move type ladder", [](Player* p) { p->m_MoveType = MOVETYPE_LADDER; }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WalkingOnTheFloor();
    c.prepare(player);
    RunSideCommand(player, Forward(c.buttons));
    // With no punch before the step the decay leaves it at rest, so only the bob can move it:
    // at 100 units per second and tick 20 (t = 0x1.333332p-2) it adds these.
    const QAngle bob(0x1.21039ep-3f, -0x1.1e1f3p-4f, 0.0f);
    EXPECT_TRUE(BitsEqual(player->m_Local.m_vecPunchAngleVel, c.bobs ? bob : QAngle())) << c.name;
  }
}

TEST_F(SIDE_SUITE(MovementStep), JumpLeavesTheGroundInItsOwnStep) {
  WalkingOnTheFloor();
  RunSideCommand(player, Forward(IN_JUMP));
  EXPECT_EQ(player->m_hGroundEntity.Get(), nullptr);
  EXPECT_GT(player->m_vecAbsVelocity.z, 0.0f);
}

// What the walk leaves after each command.
struct WalkState {
  Vector origin;
  Vector velocity;
  CBaseHandle ground;
  QAngle punchVelocity;
};

// A run of commands over a floor with a step, a wall and a ledge: walking, turning, strafing,
// jumping, climbing the step and pressing into the wall.
std::vector<WalkState> WalkTheCourse(decltype(SidePlayer()) player) {
  MovementWorld().Reset();
  MovementWorld().AddBox(Vector(150.0f, -300.0f, 0.0f), Vector(400.0f, 300.0f, 12.0f));     // a step
  MovementWorld().AddBox(Vector(700.0f, -1000.0f, 0.0f), Vector(720.0f, 1000.0f, 200.0f));  // a wall
  MovementWorld().AddBox(Vector(450.0f, 150.0f, 0.0f), Vector(500.0f, 200.0f, 40.0f));      // a ledge too high to step

  player->InitMovementState();
  player->m_nTickBase = 1;
  player->m_Local.m_vecPunchAngle = QAngle();
  player->m_Local.m_vecPunchAngleVel = QAngle();

  std::vector<WalkState> states;
  for (int i = 0; i < 240; ++i) {
    CUserCmd cmd;
    cmd.command_number = i + 1;
    cmd.viewangles = QAngle(i < 100 ? 10.0f : -20.0f, i < 160 ? 0.0f : 0.5f * static_cast<float>(i - 160), 0.0f);
    cmd.forwardmove = i % 70 < 60 ? 450.0f : 0.0f;
    cmd.sidemove = i >= 110 && i < 140 ? 450.0f : 0.0f;
    if (i == 40 || i == 41 || i == 130) cmd.buttons |= IN_JUMP;
    RunSideCommand(player, cmd);
    states.push_back({player->GetAbsOrigin(), player->m_vecAbsVelocity, player->m_hGroundEntity,
                      player->m_Local.m_vecPunchAngleVel});
  }
  return states;
}

TEST_F(SIDE_SUITE(MovementStep), WalkIsTheSameWithAndWithoutTheBob) {
  const std::vector<WalkState> bobbing = WalkTheCourse(player);
  Console("cl_viewbob_enabled 0");
  const std::vector<WalkState> still = WalkTheCourse(player);

  ASSERT_EQ(bobbing.size(), still.size());
  bool bobbed = false;
  bool onTheStep = false;
  bool inTheAir = false;
  for (size_t i = 0; i < still.size(); ++i) {
    EXPECT_TRUE(BitsEqual(bobbing[i].origin, still[i].origin)) << "command " << i;
    EXPECT_TRUE(BitsEqual(bobbing[i].velocity, still[i].velocity)) << "command " << i;
    EXPECT_EQ(bobbing[i].ground, still[i].ground) << "command " << i;
    EXPECT_TRUE(BitsEqual(still[i].punchVelocity, QAngle())) << "command " << i;
    bobbed = bobbed || !BitwiseEqual(bobbing[i].punchVelocity, QAngle());
    onTheStep = onTheStep || (still[i].ground.IsValid() && still[i].origin.z >= 12.0f);
    inTheAir = inTheAir || !still[i].ground.IsValid();
  }
  EXPECT_TRUE(bobbed);
  // The course really went up the step and into the air.
  EXPECT_TRUE(onTheStep);
  EXPECT_TRUE(inTheAir);
}

}  // namespace
