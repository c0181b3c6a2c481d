/*
 * Keeps one shadow-casting light in step with the flashlight. The handle is the whole state: while
 * it is invalid an update creates the light, afterwards an update moves it, and turning off gives
 * it back.
 */
#include "flashlighteffect.h"

namespace {

// How far the flashlight reaches, in world units.
constexpr float kFlashlightFarZ = 750.0f;

}  // namespace

void CFlashlightEffect::UpdateLight(const Vector& origin) {
  FlashlightState_t state;
  state.m_vecLightOrigin = origin;
  state.m_FarZ = kFlashlightFarZ;
  state.m_bEnableShadows = true;
  if (IsOn()) {
    g_pClientShadowMgr->UpdateFlashlightState(m_FlashlightHandle, state);
  } else {
    // With no room for another light this stays CLIENTSHADOW_INVALID_HANDLE, so IsOn() remains
    // false and the next update tries again.
    m_FlashlightHandle = g_pClientShadowMgr->CreateFlashlight(state);
  }
}

void CFlashlightEffect::TurnOff() {
  if (!IsOn()) return;
  g_pClientShadowMgr->DestroyFlashlight(m_FlashlightHandle);
  // Forgetting the handle makes a second TurnOff do nothing and the next update create a new
  // light.
  m_FlashlightHandle = CLIENTSHADOW_INVALID_HANDLE;
}
