// Which shadow-casting lights get a depth texture in a view, with the client's code in the test
// binary. The warnings are counted per run of the client, so each is exercised by one test only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "c_baseplayer.h"
#include "engine_fixture.h"
#include "shadow_test_support.h"
#include "shareddefs.h"
#include "view.h"
#include "viewsetup.h"

namespace {

int CountOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

class ShadowViews : public EngineTest {
 protected:
  void SetUp() override {
    RevertShadowConVars();
    StartEngine(InProcessClientOptions());
    view.origin = Vector(0.0f, 0.0f, 64.0f);
    view.zFar = 1000.0f;
    host.TakeOutput();
  }
  void TearDown() override {
    for (ClientShadowHandle_t light : lights) mgr.DestroyFlashlight(light);
    EngineTest::TearDown();
    RevertShadowConVars();
  }

  ClientShadowHandle_t AddLight(const Vector& origin, bool shadows = true) {
    FlashlightState_t state;
    state.m_vecLightOrigin = origin;
    state.m_FarZ = 500.0f;
    state.m_bEnableShadows = shadows;
    const ClientShadowHandle_t light = mgr.CreateFlashlight(state);
    EXPECT_NE(light, CLIENTSHADOW_INVALID_HANDLE);
    lights.push_back(light);
    return light;
  }
  void AddLightsInView(int count) {
    for (int i = 0; i < count; ++i) AddLight(Vector(static_cast<float>(i), 0.0f, 64.0f));
  }

  // One view as the view renderer draws it; the warnings it printed.
  std::string DrawView() {
    mgr.ComputeShadowDepthTextures(view);
    mgr.UnlockAllShadowDepthTextures();
    return host.TakeOutput();
  }
  // The depth texture the engine holds for a light: its name, or "" for none.
  std::string EngineDepthTexture(ClientShadowHandle_t light) const {
    ITexture* texture = ShadowMgrStandIn().DepthTexture(mgr.GetShadowHandle(light));
    return texture ? texture->GetName() : "";
  }

  CClientShadowMgr& mgr = ClientShadowMgr();
  CViewSetup view;
  std::vector<ClientShadowHandle_t> lights;
};

TEST_F(ShadowViews, FiveLightsGetTheTexturesAndTheSixthNone) {
  AddLightsInView(6);
  const int drawnBefore = ViewRender().DepthViewsDrawn();
  // Every view starts with the whole pool free: the same lights get the same textures again.
  int warnings = 0;
  for (int pass = 0; pass < 12; ++pass) {
    SCOPED_TRACE(pass);
    const std::string output = DrawView();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EngineDepthTexture(lights[i]), kPoolNames[i + 1]);
    EXPECT_EQ(EngineDepthTexture(lights[5]), "");
    EXPECT_EQ(ShadowMgrStandIn().DepthTextureSetCount(mgr.GetShadowHandle(lights[5])), pass + 1);
    const int printed = CountOf(output, "Too many shadow maps this frame!\n");
    // At most ten in a run of the client, one per overfull view.
    EXPECT_EQ(printed, pass < 10 ? 1 : 0);
    EXPECT_EQ(output.size(), printed * std::string("Too many shadow maps this frame!\n").size());
    warnings += printed;
  }
  EXPECT_EQ(warnings, 10);
  EXPECT_EQ(ViewRender().DepthViewsDrawn() - drawnBefore, 12 * 5);
  EXPECT_EQ(ViewRender().LastDepthViewColorTarget(), MaterialSystemStandIn().FindRenderTarget("_rt_ShadowDummy"));
  EXPECT_STREQ(ViewRender().LastDepthViewDepthTarget()->GetName(), "_rt_ShadowDepthTexture_4");
}

TEST_F(ShadowViews, LightOutsideTheViewTakesNoTexture) {
  const ClientShadowHandle_t outside = AddLight(Vector(0.0f, 5000.0f, 64.0f));
  AddLightsInView(5);
  EXPECT_EQ(DrawView(), "");
  EXPECT_EQ(EngineDepthTexture(outside), "");
  EXPECT_EQ(ShadowMgrStandIn().DepthTextureSetCount(mgr.GetShadowHandle(outside)), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(EngineDepthTexture(lights[i + 1]), kPoolNames[i + 1]);
}

TEST_F(ShadowViews, LightWithoutShadowsIsLeftAlone) {
  const ClientShadowHandle_t plain = AddLight(Vector(0.0f, 0.0f, 64.0f), false);
  const ClientShadowHandle_t shadowed = AddLight(Vector(0.0f, 0.0f, 64.0f));
  EXPECT_EQ(DrawView(), "");
  EXPECT_EQ(ShadowMgrStandIn().DepthTextureSetCount(mgr.GetShadowHandle(plain)), 0);
  EXPECT_EQ(EngineDepthTexture(shadowed), "_rt_ShadowDepthTexture_0");
}

TEST_F(ShadowViews, DestroyedLightLeavesTheListInOrder) {
  AddLightsInView(3);
  mgr.DestroyFlashlight(lights[0]);
  lights.erase(lights.begin());
  AddLightsInView(1);
  DrawView();
  EXPECT_EQ(EngineDepthTexture(lights[0]), "_rt_ShadowDepthTexture_0");
  EXPECT_EQ(EngineDepthTexture(lights[1]), "_rt_ShadowDepthTexture_1");
  EXPECT_EQ(EngineDepthTexture(lights[2]), "_rt_ShadowDepthTexture_2");
}

TEST_F(ShadowViews, CandidatesBeyond1024GetNoneWithOneWarningPerRun) {
  constexpr int kLights = CClientShadowMgr::kMaxDepthShadowCandidates + 6;
  AddLightsInView(kLights);
  const std::string warning = "Too many depth textures rendered in a single view!\n";
  EXPECT_EQ(CountOf(DrawView(), warning), 1);
  for (int i = CClientShadowMgr::kMaxDepthShadowCandidates; i < kLights; ++i) {
    SCOPED_TRACE(testing::Message() << "light " << i);
    EXPECT_EQ(EngineDepthTexture(lights[i]), "");
    EXPECT_EQ(ShadowMgrStandIn().DepthTextureSetCount(mgr.GetShadowHandle(lights[i])), 1);
  }
  EXPECT_EQ(EngineDepthTexture(lights[0]), "_rt_ShadowDepthTexture_0");
  EXPECT_EQ(CountOf(DrawView(), warning), 0);
}

TEST_F(ShadowViews, LitPlayerFlashlightCastsADepthShadowInTheFrame) {
  ASSERT_NE(C_BasePlayer::GetLocalPlayer(), nullptr);
  Console("impulse 100");  // the server lights it; the snapshot brings the effect bit
  Tick();
  ASSERT_EQ(C_BasePlayer::GetLocalPlayer()->GetEffects() & EF_DIMLIGHT, EF_DIMLIGHT);
  const CFlashlightEffect& flashlight = ViewRender().LocalFlashlight();
  ASSERT_TRUE(flashlight.IsOn());
  const ShadowHandle_t engineLight = mgr.GetShadowHandle(flashlight.GetShadowHandle());
  ASSERT_NE(ShadowMgrStandIn().DepthTexture(engineLight), nullptr);
  EXPECT_STREQ(ShadowMgrStandIn().DepthTexture(engineLight)->GetName(), "_rt_ShadowDepthTexture_0");

  // With depth-texture shadows off the view renderer asks for no depth textures.
  Console("r_flashlightdepthtexture 0");
  Tick(2);
  EXPECT_EQ(ShadowMgrStandIn().DepthTextureSetCount(engineLight), 1);

  Console("impulse 100");
  Tick();
  EXPECT_FALSE(flashlight.IsOn());
  EXPECT_EQ(ShadowMgrStandIn().FlashlightCount(), 0);
}

}  // namespace
