// The view bob through the real server.so and client.so: the registrations of both modules,
// and the client's prediction of the punch against the server's, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "icvar.h"
#include "tier1/convar.h"

namespace {

class ViewBobModules : public EngineTest {
 protected:
  // Runs `ticks` ticks and returns, per tick, the server's punch velocity and the client's
  // predicted one.
  std::vector<std::pair<Vector, Vector>> RunAndCollect(int ticks) {
    std::vector<std::pair<Vector, Vector>> punches;
    for (int i = 0; i < ticks; ++i) {
      Tick();
      const Json trace = Trace();
      punches.emplace_back(trace["server.punchAngleVel"].AsVector(), trace["client.predictedPunchAngleVel"].AsVector());
    }
    return punches;
  }
};

TEST_F(ViewBobModules, BothModulesRegisterTheVariablesInOrder) {
  StartEngine();
  struct Expected {
    const char* name;
    const char* defaultText;
    const char* help;
    bool bounded;
  } vars[] = {
      {"option_duck_method", nullptr, nullptr, false},
      {"cl_viewbob_enabled", "1", "Oscillation Toggle", true},
      {"cl_viewbob_timer", "10", "Speed of Oscillation", false},
      {"cl_viewbob_scale", "0.05", "Magnitude of Oscillation", false},
      {"sv_optimizedmovement", nullptr, nullptr, false},
  };
  int previous[2] = {0, 0};
  for (const Expected& v : vars) {
    SCOPED_TRACE(v.name);
    ConCommandBase* regs[4] = {};
    // One object from each module, joined under one name.
    ASSERT_EQ(VStdLib_GetICVar()->FindAll(v.name, regs, 4), 2) << v.name;
    for (int m = 0; m < 2; ++m) {
      SCOPED_TRACE(testing::Message() << "registration " << m);
      const auto* var = static_cast<const ConVar*>(regs[m]);
      // In each module's link order: the kit's duck option, the three, the kit's optimisation.
      EXPECT_GT(var->RegistrationOrder(), previous[m]) << v.name;
      previous[m] = var->RegistrationOrder();
      if (!v.defaultText) continue;
      EXPECT_STREQ(var->GetDefault(), v.defaultText);
      EXPECT_STREQ(var->GetHelpText(), v.help);
      EXPECT_EQ(var->GetFlags(), 0);
      float minValue = -1.0f, maxValue = -1.0f;
      EXPECT_EQ(var->GetMin(minValue), v.bounded) << v.name;
      EXPECT_EQ(var->GetMax(maxValue), v.bounded) << v.name;
      if (v.bounded) {
        EXPECT_EQ(minValue, 0.0f);
        EXPECT_EQ(maxValue, 1.0f);
      }
    }
  }
  // The three are one translation unit's, so they come one after another.
  ConCommandBase* enabled[2];
  ConCommandBase* scale[2];
  VStdLib_GetICVar()->FindAll("cl_viewbob_enabled", enabled, 2);
  VStdLib_GetICVar()->FindAll("cl_viewbob_scale", scale, 2);
  for (int m = 0; m < 2; ++m) EXPECT_EQ(scale[m]->RegistrationOrder(), enabled[m]->RegistrationOrder() + 2);
}

TEST_F(ViewBobModules, ClientPredictsTheServersPunchVelocityToTheBit) {
  StartEngine();
  // Walk, turn, strafe, stop and walk again; the bob is sampled at every tick.
  Console("+forward");
  std::vector<std::pair<Vector, Vector>> punches = RunAndCollect(40);
  Console("setang 0 45 0");
  Console("+moveright");
  auto more = RunAndCollect(40);
  punches.insert(punches.end(), more.begin(), more.end());
  Console("-forward");
  Console("-moveright");
  more = RunAndCollect(30);
  punches.insert(punches.end(), more.begin(), more.end());

  int bobbing = 0;
  for (size_t i = 0; i < punches.size(); ++i) {
    EXPECT_TRUE(BitwiseEqual(punches[i].first, punches[i].second)) << "tick " << i;
    if (!BitwiseEqual(punches[i].first, Vector())) ++bobbing;
  }
  EXPECT_GT(bobbing, 100);
}

TEST_F(ViewBobModules, ConsoleChangeActsOnBothModules) {
  struct Case {
    const char* command;
    bool bobs;
  } cases[] = {
      {"cl_viewbob_enabled 0", false}, {"cl_viewbob_timer 0", false}, {"cl_viewbob_scale 0", false},
      {"cl_viewbob_scale 0.2", true},  {"cl_viewbob_timer 3", true},
  };
  // The punch velocity of the defaults after the same walk, to tell a changed bob from it.
  Vector defaults;
  {
    StartEngine();
    Console("+forward");
    defaults = RunAndCollect(30).back().first;
    host.Shutdown();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CEngineHost run;
    ASSERT_TRUE(run.Start(DefaultEngineOptions()));
    run.ExecuteNow(c.command);
    run.ExecuteNow("+forward");
    run.RunTicks(30);
    const Json trace = Json::Parse(run.LastTraceLine());
    const Vector server = trace["server.punchAngleVel"].AsVector();
    const Vector client = trace["client.predictedPunchAngleVel"].AsVector();
    EXPECT_TRUE(BitwiseEqual(server, client)) << c.command;
    if (c.bobs) {
      EXPECT_FALSE(BitwiseEqual(server, defaults)) << c.command;
      EXPECT_FALSE(BitwiseEqual(server, Vector())) << c.command;
    } else {
      EXPECT_TRUE(BitwiseEqual(server, Vector())) << c.command;
    }
  }
}

TEST_F(ViewBobModules, PausedTicksAddNoPunchOnEitherSide) {
  StartEngine();
  Console("+forward");
  Tick(20);
  const Json before = Trace();
  Console("pause");
  Tick(10);
  const Json paused = Trace();
  EXPECT_TRUE(BitwiseEqual(paused["server.punchAngleVel"].AsVector(), before["server.punchAngleVel"].AsVector()));
  EXPECT_TRUE(BitwiseEqual(paused["client.predictedPunchAngleVel"].AsVector(),
                           before["client.predictedPunchAngleVel"].AsVector()));
}

}  // namespace
