// The engine's shadow manager: the shadows it projects, and the depth map each flashlight
// casts its shadow from in the view being drawn.
#pragma once

class ITexture;

#define ENGINE_SHADOWMGR_INTERFACE_VERSION "VEngineShadowMgr002"

using ShadowHandle_t = unsigned short;
constexpr ShadowHandle_t SHADOW_HANDLE_INVALID = 0xFFFF;

class IShadowMgr {
 public:
  // SHADOW_HANDLE_INVALID when the engine has no room for another.
  virtual ShadowHandle_t CreateFlashlight() = 0;
  virtual void DestroyFlashlight(ShadowHandle_t handle) = 0;
  // The depth map of the flashlight in this view; null casts no depth shadow.
  virtual void SetFlashlightDepthTexture(ShadowHandle_t handle, ITexture* depthTexture) = 0;

 protected:
  ~IShadowMgr() = default;
};

extern IShadowMgr* shadowmgr;
