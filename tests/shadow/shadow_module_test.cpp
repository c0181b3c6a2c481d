// The shadow depth textures through the real modules: the trace, the console and the engine's
// rendering interfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "materialsystem.h"

namespace {

class ShadowModule : public EngineTest {};

int DepthTexturesMade() {
  int count = 0;
  for (const auto& target : MaterialSystemStandIn().RenderTargets()) {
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
    run.RunTick();
    EXPECT_EQ(Json::Parse(run.LastTraceLine())["client.depthTextures"].AsInt(), 5);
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
  EXPECT_NE(host.TakeOutput().find("engine: -dxlevel needs a whole number; using 95\n"), std::string::npos);
  EXPECT_EQ(MaterialSystemStandIn().GetDXSupportLevel(), 95);
  EXPECT_EQ(DepthTexturesMade(), 5);
}

TEST(ShadowModuleRefusal, MissingRenderingInterfaceIsNamed) {
  for (const char* version : {"MaterialSystemHardwareConfig012", "VMaterialSystem080", "VEngineShadowMgr002"}) {
    CEngineHost run;
    EngineOptions options = DefaultEngineOptions();
    options.withheldInterfaces = {version};
    EXPECT_FALSE(run.Start(options)) << version;
    const std::string expected = std::string("client: missing engine interface \"") + version + "\"";
    EXPECT_NE(run.TakeOutput().find(expected), std::string::npos) << version;
  }
}

}  // namespace
