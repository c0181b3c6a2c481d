// The engine's stand-in shadow manager: it keeps, for each flashlight, the depth map the client
// gave it in the last view, so tests can see which light got which texture.
#pragma once

#include "engine/ishadowmgr.h"

class CShadowMgrStandIn final : public IShadowMgr {
 public:
  static constexpr int kMaxFlashlights = 2048;

  // Destroys every flashlight and forgets every record.
  void Reset();

  bool IsFlashlight(ShadowHandle_t handle) const { return handle < kMaxFlashlights && m_Lights[handle].inUse; }
  // The texture of the last view (null for none) and how many times the client set it.
  ITexture* DepthTexture(ShadowHandle_t handle) const;
  int DepthTextureSetCount(ShadowHandle_t handle) const;
  int FlashlightCount() const;

  // IShadowMgr
  ShadowHandle_t CreateFlashlight() override;
  void DestroyFlashlight(ShadowHandle_t handle) override;
  void SetFlashlightDepthTexture(ShadowHandle_t handle, ITexture* depthTexture) override;

 private:
  struct Flashlight {
    bool inUse = false;
    ITexture* depthTexture = nullptr;
    int setCount = 0;
  };
  // A fixed table: setting a texture per light and view must not allocate.
  Flashlight m_Lights[kMaxFlashlights];
};

CShadowMgrStandIn& ShadowMgrStandIn();
