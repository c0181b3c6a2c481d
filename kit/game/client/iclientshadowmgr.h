// The client's shadow manager as the rest of the client sees it: the shadow settings, the
// projected lights (flashlights) that cast shadows, and the depth maps they get in each view.
#pragma once

#include "igamesystem.h"
#include "mathlib/vector.h"

class CViewSetup;

using ClientShadowHandle_t = unsigned short;
constexpr ClientShadowHandle_t CLIENTSHADOW_INVALID_HANDLE = 0xFFFF;

// A projected light.
struct FlashlightState_t {
  Vector m_vecLightOrigin;
  float m_FarZ = 0.0f;  // how far the light reaches
  bool m_bEnableShadows = false;
};

class IClientShadowMgr : public IGameSystemPerFrame {
 public:
  virtual void SetShadowDirection(const Vector& dir) = 0;
  virtual void SetShadowDistance(float maxDistance) = 0;
  virtual void SetShadowBlobbyCutoffArea(float area) = 0;
  virtual void SetShadowColor(unsigned char r, unsigned char g, unsigned char b) = 0;

  // CLIENTSHADOW_INVALID_HANDLE when there is no room for another light.
  virtual ClientShadowHandle_t CreateFlashlight(const FlashlightState_t& state) = 0;
  virtual void UpdateFlashlightState(ClientShadowHandle_t handle, const FlashlightState_t& state) = 0;
  virtual void DestroyFlashlight(ClientShadowHandle_t handle) = 0;

  // Before a view is drawn: renders the depth maps of the shadow-casting lights in it and hands
  // them to the engine. After the view: frees the whole pool for the next one.
  virtual void ComputeShadowDepthTextures(const CViewSetup& view) = 0;
  virtual void UnlockAllShadowDepthTextures() = 0;

 protected:
  ~IClientShadowMgr() = default;
};

extern IClientShadowMgr* g_pClientShadowMgr;
