// The shadow manager's start-up, with the game's fixed pool of shadow depth textures.
#include "clientshadowmgr.h"
#include "materialsystem/imaterialsystem.h"
#include "materialsystem/imaterialsystemhardwareconfig.h"
#include "tier1/convar.h"

namespace {

// Up to this many shadow-casting projected lights cast depth shadows in one view.
constexpr int kDepthTextureLimit = 5;
// Render-to-texture shadows and the depth-texture pool need at least this DX level.
constexpr int kMinShadowDXLevel = 80;

}  // namespace

bool CClientShadowMgr::InitSystem() {
  m_bRenderTargetNeedsClear = false;
  m_SimpleShadow.Init("decals/simpleshadow", TEXTURE_GROUP_DECAL, true);

  SetShadowDirection(Vector(0.1f, 0.1f, -1.0f));
  SetShadowDistance(50.0f);
  SetShadowBlobbyCutoffArea(0.005f);

  m_nDepthTextureLimit = kDepthTextureLimit;

  const bool levelHighEnough = g_pMaterialSystemHardwareConfig->GetDXSupportLevel() >= kMinShadowDXLevel;
  if (levelHighEnough && r_shadowrendertotexture.GetInt() != 0) InitRenderToTextureShadows();

  if (r_flashlightdepthtexture.GetInt() != 0 && !materials->SupportsShadowDepthTextures()) {
    r_flashlightdepthtexture.SetValue(0);
    ShutdownDepthTextureShadows();
  }
  if (levelHighEnough && r_flashlightdepthtexture.GetInt() != 0) InitDepthTextureShadows();

  materials->AddRestoreFunc(RestoreRenderState);
  return true;
}
