// The shadow manager's start-up and its pool of shadow depth textures, with the client's code
// in the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "shadow_test_support.h"

namespace {

// Starts the client in the test binary under chosen command lines, console variables and hardware
// settings, then compares what the shadow manager reports with the render targets and materials
// the material system recorded. SetUp starts no engine, so a test can choose variables and
// settings before start-up reads them. The manager, the material system and the console variables
// are shared with other tests, which is why the variables are reverted both before and after each
// one. Later changes go through Console and take effect in the next Tick.
class ShadowInit : public EngineTest {
 protected:
  void SetUp() override { RevertShadowConVars(); }
  // The base class finishes first, so the test's values stay in force until its tear-down is over;
  // the revert then keeps them from the next test.
  void TearDown() override {
    EngineTest::TearDown();
    RevertShadowConVars();
  }

  CMaterialSystemStandIn& materialSystem = MaterialSystemStandIn();
  CClientShadowMgr& mgr = ClientShadowMgr();
};

TEST_F(ShadowInit, StartUpFollowsTheHardwareAndTheSettings) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool depthTexturesSupported;
    const char* depthTextureVar;
    const char* renderToTextureVar;
    int depthTextures;
    bool renderToTexture;
    // Zero only in the row with the variable at 0: the variable is tested before the hardware is
    // asked. At level 79 the question is still asked, so the level does not cut it short.
    int supportQueries;
    // Missing support writes 0 back to the variable. A level below 80 only skips the pool and
    // leaves the variable at 1, which lets a later frame make the pool.
    int depthTextureVarAfter;
  };
  const Case cases[] = {
      {"level 95, defaults", {}, true, "1", "0", 5, false, 1, 1},
      {"level 80", {"-dxlevel", "80"}, true, "1", "1", 5, true, 1, 1},
      {"level 79", {"-dxlevel", "79"}, true, "1", "1", 0, false, 1, 1},
      {"level 79 without support", {"-dxlevel", "79"}, false, "1", "0", 0, false, 1, 0},
      {"-tools", {"-tools"}, true, "1", "0", 5, false, 1, 1},
      {"no depth-texture support", {}, false, "1", "0", 0, false, 1, 0},
      {"depth textures off", {}, true, "0", "0", 0, false, 0, 0},
      {"render to texture on", {}, true, "1", "1", 5, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table sets two of the three variables; this also returns r_flashlightdepthres to its
    // default for each row.
    RevertShadowConVars();
    r_flashlightdepthtexture.SetValue(c.depthTextureVar);
    r_shadowrendertotexture.SetValue(c.renderToTextureVar);
    CEngineHost run;
    materialSystem.settings.supportsShadowDepthTextures = c.depthTexturesSupported;
    // The client starts only when the initialisation says true.
    ASSERT_TRUE(run.Start(InProcessClientOptions(c.args))) << run.TakeOutput();

    // The limit is the pool's capacity, so it stays 5 in the rows where no texture is made.
    EXPECT_EQ(mgr.DepthTextureLimit(), 5);
    EXPECT_EQ(mgr.DepthTextureCount(), c.depthTextures);
    EXPECT_EQ(mgr.DepthTexturesExist(), c.depthTextures > 0);
    EXPECT_EQ(mgr.RenderToTextureActive(), c.renderToTexture);
    EXPECT_EQ(materialSystem.SupportQueryCount(), c.supportQueries);
    EXPECT_EQ(r_flashlightdepthtexture.GetInt(), c.depthTextureVarAfter);

    // Order counts here: the render-to-texture target precedes the pool. "level 80" expects seven
    // names, _rt_Shadows and then the six of the pool, while "level 79" expects none.
    std::vector<std::string> expected;
    if (c.renderToTexture) expected.push_back("_rt_Shadows");
    if (c.depthTextures > 0) expected.insert(expected.end(), kPoolNames.begin(), kPoolNames.end());
    EXPECT_EQ(RenderTargetNames(), expected);
    // The manager is the same object for every row, so this run has to end before the next one
    // starts.
    run.Shutdown();
  }
}

TEST_F(ShadowInit, PoolIsADummyAndFiveSquareDepthTexturesMadeTogether) {
  StartEngine(InProcessClientOptions());
  const auto& targets = materialSystem.RenderTargets();
  ASSERT_EQ(targets.size(), kPoolNames.size());
  for (const auto& target : targets) {
    SCOPED_TRACE(target.name);
    EXPECT_EQ(target.side, 1024);
    // Only depth is drawn into the pool, so the dummy that fills the colour slot has the null
    // format.
    EXPECT_EQ(target.format, target.name == "_rt_ShadowDummy" ? IMAGE_FORMAT_NULL_TARGET : IMAGE_FORMAT_DEPTH16_SHADOW);
    EXPECT_TRUE(target.inAllocationBlock);
  }
  // The manager's index leaves out the dummy, hence the offset of one: texture 0 is kPoolNames[1],
  // and texture 4 is kPoolNames[5].
  for (int i = 0; i < mgr.DepthTextureCount(); ++i) {
    EXPECT_STREQ(mgr.DepthTexture(i)->GetName(), kPoolNames[static_cast<size_t>(i) + 1].c_str());
  }
  EXPECT_EQ(mgr.DepthTextureResolution(), 1024);
}

TEST_F(ShadowInit, SetsTheShadowSettingsAndRegistersTheRestoreRoutine) {
  StartEngine(InProcessClientOptions());
  EXPECT_STREQ(mgr.Name(), "CCLientShadowMgr");
  EXPECT_EQ(mgr.GetShadowDistance(), 50.0f);
  EXPECT_EQ(mgr.GetShadowBlobbyCutoffArea(), 0.005f);
  const Vector dir = mgr.GetShadowDirection();
  // Equal positive x and y with a negative z: the default direction slants downwards along the
  // diagonal.
  EXPECT_EQ(dir.x, dir.y);
  EXPECT_GT(dir.x, 0.0f);
  EXPECT_LT(dir.z, 0.0f);
  // False because render to texture is off by default; with it on, start-up leaves the target
  // waiting for a clear.
  EXPECT_FALSE(mgr.RenderTargetNeedsClear());

  const auto& found = materialSystem.Materials();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().name, "decals/simpleshadow");
  EXPECT_EQ(found.front().group, "Decal textures");
  EXPECT_TRUE(found.front().complain);
  EXPECT_EQ(materialSystem.RestoreFuncs().size(), 1u);
}

TEST_F(ShadowInit, RenderToTextureComesBeforeThePool) {
  r_shadowrendertotexture.SetValue(1);
  StartEngine(InProcessClientOptions());
  const std::vector<std::string> names = RenderTargetNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "_rt_Shadows");
  EXPECT_EQ(materialSystem.FindRenderTarget("_rt_Shadows")->side, 1024);
  EXPECT_TRUE(mgr.RenderTargetNeedsClear());
  std::vector<std::string> materialNames;
  for (const auto& m : materialSystem.Materials()) materialNames.push_back(m.name + " in " + m.group);
  // The first material is found with either setting; the other two are looked up only when render
  // to texture is on.
  const std::vector<std::string> expected = {"decals/simpleshadow in Decal textures",
                                             "decals/rendershadow in Decal textures",
                                             "decals/rendermodelshadow in Decal textures"};
  EXPECT_EQ(materialNames, expected);
}

TEST_F(ShadowInit, SecondCreationWhileThePoolExistsMakesNothing) {
  StartEngine(InProcessClientOptions());
  mgr.InitDepthTextureShadows();
  // Released targets are listed too, so a release followed by a remake would show up as twelve
  // names instead of six.
  EXPECT_EQ(RenderTargetNames(), kPoolNames);
  EXPECT_EQ(mgr.DepthTextureCount(), 5);
}

TEST_F(ShadowInit, FrameKeepsThePoolInStepWithTheVariables) {
  StartEngine(InProcessClientOptions({"-dxlevel", "79"}));
  EXPECT_EQ(mgr.DepthTextureCount(), 0);
  // The frame makes no level test: the first one makes the pool.
  Tick();
  EXPECT_EQ(mgr.DepthTextureCount(), 5);
  EXPECT_EQ(Trace()["client.depthTextures"].AsInt(), 5);

  Console("r_flashlightdepthtexture 0");
  Tick();
  // The frame that sees the variable at 0 releases the whole pool, the dummy included, as the
  // empty live list shows.
  EXPECT_FALSE(mgr.DepthTexturesExist());
  EXPECT_TRUE(RenderTargetNames(true).empty());
  EXPECT_EQ(Trace()["client.depthTextures"].AsInt(), 0);

  Console("r_flashlightdepthtexture 1");
  Tick();
  // Only live targets are compared, since the six released by the previous step are still in the
  // full record.
  EXPECT_EQ(RenderTargetNames(true), kPoolNames);

  // Hardware that loses depth-texture support switches them off and gives the pool back.
  materialSystem.settings.supportsShadowDepthTextures = false;
  Tick();
  EXPECT_EQ(r_flashlightdepthtexture.GetInt(), 0);
  EXPECT_FALSE(mgr.DepthTexturesExist());
  EXPECT_TRUE(RenderTargetNames(true).empty());
}

TEST_F(ShadowInit, SideChosenWhileThePoolIsOffIsTheSideItIsMadeAt) {
  StartEngine(InProcessClientOptions());
  Console("r_flashlightdepthtexture 0");
  Tick();
  // No pool exists at this point, so the frame has nothing to remake; the new side waits until the
  // pool is switched on.
  Console("r_flashlightdepthres 512");
  Tick();
  Console("r_flashlightdepthtexture 1");
  Tick();
  // Each name has now been made twice, at 1024 and at 512. The lookups by name below have to yield
  // the later target, or they would report 1024.
  ASSERT_EQ(RenderTargetNames(true), kPoolNames);
  // The dummy colour target and the depth textures share the side, and the variable keeps it.
  for (const std::string& name : kPoolNames)
    EXPECT_EQ(materialSystem.FindRenderTarget(name.c_str())->side, 512) << name;
  EXPECT_EQ(mgr.DepthTextureResolution(), 512);
  EXPECT_EQ(r_flashlightdepthres.GetInt(), 512);
}

TEST_F(ShadowInit, ReleaseGivesBackEveryTargetAndShutdownTheRest) {
  r_shadowrendertotexture.SetValue(1);
  StartEngine(InProcessClientOptions());
  const ClientShadowHandle_t light = mgr.CreateFlashlight(FlashlightState_t());
  ASSERT_NE(light, CLIENTSHADOW_INVALID_HANDLE);

  mgr.ShutdownDepthTextureShadows();
  EXPECT_EQ(RenderTargetNames(true), std::vector<std::string>{"_rt_Shadows"});
  // The dummy first, then the depth textures from the last to the first.
  const std::vector<int> releaseNumbers = {1, 6, 5, 4, 3, 2};
  for (size_t i = 0; i < kPoolNames.size(); ++i) {
    EXPECT_EQ(materialSystem.FindRenderTarget(kPoolNames[i].c_str())->releaseNumber, releaseNumbers[i])
        << kPoolNames[i];
  }
  EXPECT_EQ(mgr.DepthTextureCount(), 0);
  // A release while no pool exists does nothing.
  mgr.ShutdownDepthTextureShadows();

  // The light is still alive here, so the zero flashlight count below shows that Shutdown removes
  // lights the caller did not destroy.
  mgr.Shutdown();
  EXPECT_TRUE(RenderTargetNames(true).empty());
  EXPECT_TRUE(materialSystem.RestoreFuncs().empty());
  EXPECT_EQ(ShadowMgrStandIn().FlashlightCount(), 0);
  EXPECT_EQ(mgr.DepthTextureLimit(), 5);
}

TEST_F(ShadowInit, DeviceRestoreRebuildsShadowsAndClearsTheTarget) {
  StartEngine(InProcessClientOptions());
  const ClientShadowHandle_t light = mgr.CreateFlashlight(FlashlightState_t());
  EXPECT_FALSE(mgr.ShadowTextureNeedsRebuild(light));
  // Runs the routine that start-up registered. It marks the target for clearing even though render
  // to texture is off in this test.
  materialSystem.RestoreDevice();
  EXPECT_TRUE(mgr.ShadowTextureNeedsRebuild(light));
  EXPECT_TRUE(mgr.RenderTargetNeedsClear());
  mgr.DestroyFlashlight(light);
}

TEST_F(ShadowInit, FirstTexturesActualWidthBecomesTheResolution) {
  // Must be set before the start, because the width is read back from the first depth texture
  // while the pool is being made.
  materialSystem.settings.actualWidth = 512;
  StartEngine(InProcessClientOptions());
  std::vector<int> sides;
  for (const auto& target : materialSystem.RenderTargets()) sides.push_back(target.side);
  // The dummy takes the requested side, the depth textures after the first the actual width.
  EXPECT_EQ(sides, (std::vector<int>{1024, 1024, 512, 512, 512, 512}));
  EXPECT_EQ(mgr.DepthTextureResolution(), 512);
  EXPECT_EQ(r_flashlightdepthres.GetInt(), 512);

  // The variable now agrees with the pool: the frame keeps it.
  Tick(2);
  // The record only grows, so a count still at six proves that neither frame remade the pool.
  EXPECT_EQ(materialSystem.RenderTargets().size(), kPoolNames.size());

  // Another value remakes the pool once, at the new side, and the variable keeps it.
  materialSystem.settings.actualWidth = 0;
  Console("r_flashlightdepthres 2048");
  Tick();
  EXPECT_EQ(RenderTargetNames(true), kPoolNames);
  EXPECT_EQ(materialSystem.RenderTargets().size(), 2 * kPoolNames.size());
  EXPECT_EQ(materialSystem.FindRenderTarget("_rt_ShadowDummy")->side, 2048);
  EXPECT_EQ(materialSystem.FindRenderTarget("_rt_ShadowDepthTexture_0")->side, 2048);
  EXPECT_EQ(materialSystem.FindRenderTarget("_rt_ShadowDepthTexture_4")->side, 2048);
  EXPECT_EQ(mgr.DepthTextureResolution(), 2048);
  EXPECT_EQ(r_flashlightdepthres.GetInt(), 2048);
  Tick();
  EXPECT_EQ(materialSystem.RenderTargets().size(), 2 * kPoolNames.size());
  // Returns the side to 1024 while a frame can still act on it; the revert in TearDown comes after
  // the engine has stopped.
  Console("r_flashlightdepthres 1024");
  Tick();
}

}  // namespace
