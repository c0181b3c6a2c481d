// The stand-in world's edge through the real server.so and client.so: a player who walks
// on and on is stopped by the wall at the floor's edge and keeps standing on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_fixture.h"

namespace {

class WorldEdge : public EngineTest {};

TEST_F(WorldEdge, AWalkEndsAtTheWallStillOnTheFloor) {
  // The floor reaches 65536 units from the middle each way; its wall is 16 thick and the
  // player's box reaches 16 from its origin.
  constexpr float kReach = 65536.0f - 16.0f - 16.0f;
  const struct {
    const char* yaw;
    int ticks;
    float x, y;  // which way the wall stops the player: 1 or -1, 0 along an axis not walked
  } cases[] = {
      {"0", 30000, 1, 0},
      {"90", 30000, 0, 1},
      {"180", 30000, -1, 0},
      {"270", 30000, 0, -1},
      // Into a corner, where two walls meet.
      {"45", 45000, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("yaw ") + c.yaw);
    StartEngine();
    Console(std::string("setang 0 ") + c.yaw + " 0");
    Console("+forward");
    Tick(100);
    // The height at which a walk inside the world stands.
    const float standing = Trace()["server.origin"].AsVector().z;
    Tick(c.ticks - 100);
    const Json trace = Trace();
    const Vector origin = trace["server.origin"].AsVector();
    const Vector velocity = trace["server.absVelocity"].AsVector();
    EXPECT_EQ(origin.z, standing);
    EXPECT_EQ(velocity.z, 0.0f);
    for (int axis = 0; axis < 2; ++axis) {
      const float toward = axis == 0 ? c.x : c.y;
      EXPECT_LE(std::fabs(origin[axis]), kReach) << "axis " << axis;
      if (toward != 0.0f) {
        // At the wall, not short of it.
        EXPECT_GT(origin[axis] * toward, kReach - 1.0f) << "axis " << axis;
        EXPECT_LT(std::fabs(velocity[axis]), 0.01f) << "axis " << axis;
      }
    }
    host.Shutdown();
  }
}

}  // namespace
