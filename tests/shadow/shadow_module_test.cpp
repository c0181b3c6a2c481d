// The shadow depth textures through the real modules: the trace, the console and the engine's
// rendering interfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "materialsystem.h"

namespace {

// Runs the engine with its default options plus a few arguments, and judges the result from the
// trace, the printed output and the material system's record. The trace gives the depth textures
// that exist now, whereas DepthTexturesMade gives those made during the run. A bad -dxlevel is
// reported and the start goes on with 95, but a missing rendering interface makes the start fail.
class ShadowModule : public EngineTest {};

int DepthTexturesMade() {
  int count = 0;
  for (const auto& target : MaterialSystemStandIn().RenderTargets()) {
    // rfind with position 0 matches at the start of the name only. The dummy has another prefix
    // and is not counted, but released textures are.
    count += target.name.rfind("_rt_ShadowDepthTexture_", 0) == 0 ? 1 : 0;
  }
  return count;
}

TEST_F(ShadowModule, ClientKeepsFiveDepthTexturesWhateverTheCommandLine) {
  for (const char* extra : {"", "-tools"}) {
    SCOPED_TRACE(extra);
    CEngineHost run;
    ASSERT_TRUE(
        run.Start(DefaultEngineOptions(extra[0] ? std::vector<std::string>{extra} : std::vector<std::string>{})));
    // The trace line read next is written by a tick, so one has to run first.
    run.RunTick();
    EXPECT_EQ(Json::Parse(run.LastTraceLine())["client.depthTextures"].AsInt(), 5);
    // Five in the second pass as well, not ten: the record starts over with each run.
    EXPECT_EQ(DepthTexturesMade(), 5);
  }
}

TEST_F(ShadowModule, ConsoleSwitchesThePoolOffAndOn) {
  StartEngine();
  Console("r_flashlightdepthtexture 0");
  Tick();
  EXPECT_EQ(Trace()["client.depthTextures"].AsInt(), 0);
  Console("r_flashlightdepthtexture 1");
  Tick();
  EXPECT_EQ(Trace()["client.depthTextures"].AsInt(), 5);
  // Five from the start and five from switching on again; the released ones still count.
  EXPECT_EQ(DepthTexturesMade(), 10);
}

TEST_F(ShadowModule, LowLevelLeavesThePoolToTheFirstFrame) {
  StartEngine(DefaultEngineOptions({"-dxlevel", "79"}));
  EXPECT_EQ(DepthTexturesMade(), 0);
  Tick();
  EXPECT_EQ(Trace()["client.depthTextures"].AsInt(), 5);
}

TEST_F(ShadowModule, BadDxLevelIsRefusedAndTheDefaultKept) {
  StartEngine(DefaultEngineOptions({"-dxlevel", "8x"}));
  EXPECT_NE(host.TakeOutput().find("engine: -dxlevel \"8x\" is refused: the level must be a whole number from 0 to "
                                   "2147483647; using 95\n"),
            std::string::npos);
  EXPECT_EQ(MaterialSystemStandIn().GetDXSupportLevel(), 95);
  EXPECT_EQ(DepthTexturesMade(), 5);
}

TEST(ShadowModuleOptions, EveryBadDxLevelIsNamedWithTheRange) {
  const struct {
    std::vector<std::string> args;
    // Searched for as a substring, so a row may give only the beginning of the message.
    const char* message;
  } cases[] = {
      {{"-dxlevel", "-1"}, "engine: -dxlevel \"-1\" is refused: the level must be a whole number from 0 to 2147483647"},
      {{"-dxlevel", "+80"}, "engine: -dxlevel \"+80\" is refused"},
      {{"-dxlevel", " 80"}, "engine: -dxlevel \" 80\" is refused"},
      {{"-dxlevel", "2147483648"}, "engine: -dxlevel \"2147483648\" is refused"},
      {{"-dxlevel", "1e2"}, "engine: -dxlevel \"1e2\" is refused"},
      {{"-dxlevel"}, "engine: -dxlevel needs a value, a whole number from 0 to 2147483647; using 95\n"},
      {{"-dxlevel", "+echo", "next"}, "engine: -dxlevel needs a value"},
  };
  // The last row shows that "+echo" is taken as the next command and leaves -dxlevel without a
  // value, whereas "+80" is taken as a value and refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "no value");
    CEngineHost run;
    ASSERT_TRUE(run.Start(DefaultEngineOptions(c.args)));
    const std::string output = run.TakeOutput();
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    // Each refusal falls back to 95, even for 2147483648, which is one above the range and is not
    // clamped to its end.
    EXPECT_EQ(MaterialSystemStandIn().GetDXSupportLevel(), 95);
  }
}

TEST(ShadowModuleRefusal, MissingRenderingInterfaceIsNamed) {
  for (const char* version : {"MaterialSystemHardwareConfig012", "VMaterialSystem080", "VEngineShadowMgr002"}) {
    CEngineHost run;
    EngineOptions options = DefaultEngineOptions();
    // One interface is withheld per run, so the message must name exactly that one.
    options.withheldInterfaces = {version};
    EXPECT_FALSE(run.Start(options)) << version;
    const std::string expected = std::string("client: missing engine interface \"") + version + "\"";
    EXPECT_NE(run.TakeOutput().find(expected), std::string::npos) << version;
  }
}

}  // namespace
