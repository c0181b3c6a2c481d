/*
 * Hands out flashlight handles that are indices into one fixed table, and records there what is
 * set on each light. Methods that take a handle check it with IsFlashlight first, so an
 * out-of-range or destroyed one reads as no texture and zero sets.
 */
#include "shadowmgr.h"

#include "tier0/dbg.h"

void CShadowMgrStandIn::Reset() {
  for (Flashlight& light : m_Lights) light = Flashlight();
}

ITexture* CShadowMgrStandIn::DepthTexture(ShadowHandle_t handle) const {
  return IsFlashlight(handle) ? m_Lights[handle].depthTexture : nullptr;
}

int CShadowMgrStandIn::DepthTextureSetCount(ShadowHandle_t handle) const {
  return IsFlashlight(handle) ? m_Lights[handle].setCount : 0;
}

int CShadowMgrStandIn::FlashlightCount() const {
  int count = 0;
  for (const Flashlight& light : m_Lights) count += light.inUse ? 1 : 0;
  return count;
}

ShadowHandle_t CShadowMgrStandIn::CreateFlashlight() {
  // The lowest free slot wins, so handles are reused: with 0, 1 and 2 in use, destroying 1 makes
  // the next call return 1.
  for (int i = 0; i < kMaxFlashlights; ++i) {
    if (m_Lights[i].inUse) continue;
    m_Lights[i] = Flashlight();
    m_Lights[i].inUse = true;
    return static_cast<ShadowHandle_t>(i);
  }
  Warning("engine: no room for another flashlight\n");
  return SHADOW_HANDLE_INVALID;
}

void CShadowMgrStandIn::DestroyFlashlight(ShadowHandle_t handle) {
  if (IsFlashlight(handle)) m_Lights[handle] = Flashlight();
}

void CShadowMgrStandIn::SetFlashlightDepthTexture(ShadowHandle_t handle, ITexture* depthTexture) {
  if (!IsFlashlight(handle)) {
    Warning("engine: depth texture for an unknown flashlight %d\n", handle);
    return;
  }
  m_Lights[handle].depthTexture = depthTexture;
  // Counts calls, not changes: setting the same texture again, or null, still adds one.
  ++m_Lights[handle].setCount;
}

CShadowMgrStandIn& ShadowMgrStandIn() {
  static CShadowMgrStandIn shadowMgr;
  return shadowMgr;
}
