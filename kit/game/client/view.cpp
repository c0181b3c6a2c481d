/*
 * Runs the local player's part of the frame: it places the view at eye height, updates or turns
 * off the flashlight, then has the shadow manager compute depth textures and unlock them.
 * DrawShadowDepthView only records its targets and a count.
 */
#include "view.h"

#include "c_baseplayer.h"
#include "clientshadowmgr.h"
#include "shareddefs.h"
#include "tier1/convar.h"
#include "viewsetup.h"

namespace {

constexpr float kEyeHeight = 64.0f;
constexpr float kViewZFar = 16384.0f;

CViewRender s_ViewRender;

}  // namespace

CViewRender& ViewRender() { return s_ViewRender; }

void CViewRender::RenderView() {
  C_BasePlayer* player = C_BasePlayer::GetLocalPlayer();
  if (!player) {
    m_LocalFlashlight.TurnOff();
    return;
  }
  CViewSetup view;
  view.origin = player->GetAbsOrigin() + Vector(0.0f, 0.0f, kEyeHeight);
  view.zFar = kViewZFar;
  if (player->GetEffects() & EF_DIMLIGHT) {
    // Updated before the depth textures are computed, so they use this frame's light.
    m_LocalFlashlight.UpdateLight(view.origin);
  } else {
    m_LocalFlashlight.TurnOff();
  }

  // Read once, so that computing and unlocking stay paired within the frame.
  const bool depthShadows = r_flashlightdepthtexture.GetInt() != 0;
  if (depthShadows) g_pClientShadowMgr->ComputeShadowDepthTextures(view);
  // The stand-in draws no scene.
  if (depthShadows) g_pClientShadowMgr->UnlockAllShadowDepthTextures();
}

void CViewRender::DrawShadowDepthView(const FlashlightState_t&, ITexture* colorTexture, ITexture* depthTexture) {
  ++m_nDepthViewsDrawn;
  m_pLastColorTarget = colorTexture;
  m_pLastDepthTarget = depthTexture;
}

void CViewRender::Shutdown() {
  m_LocalFlashlight.TurnOff();
  m_nDepthViewsDrawn = 0;
  m_pLastColorTarget = m_pLastDepthTarget = nullptr;
}
