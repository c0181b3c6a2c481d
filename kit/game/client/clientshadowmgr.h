// CClientShadowMgr: the client's shadow manager, one static instance run as a client game
// system. It keeps the pool of shadow depth textures that shadow-casting projected lights draw
// their depth maps into, one light per texture in each view, and the render-to-texture shadow
// resources.
#pragma once

#include <vector>

#include "engine/ishadowmgr.h"
#include "iclientshadowmgr.h"
#include "materialreference.h"

class ConVar;
class ITexture;

extern ConVar r_shadowrendertotexture;
extern ConVar r_flashlightdepthtexture;
extern ConVar r_flashlightdepthres;

class CClientShadowMgr final : public IClientShadowMgr {
 public:
  static constexpr int kMaxShadows = 2048;
  // Candidates for a depth texture in one view.
  static constexpr int kMaxDepthShadowCandidates = 1024;

  CClientShadowMgr();

  // IGameSystem / IGameSystemPerFrame
  const char* Name() override { return "CCLientShadowMgr"; }
  bool InitSystem() override;  // game/client/clientshadowmgr_depthlimit.cpp
  void Shutdown() override;
  // Keeps the pool in step with the console variables.
  void PreRender() override;

  // IClientShadowMgr
  void SetShadowDirection(const Vector& dir) override;  // stored normalised
  void SetShadowDistance(float maxDistance) override;
  void SetShadowBlobbyCutoffArea(float area) override;
  void SetShadowColor(unsigned char r, unsigned char g, unsigned char b) override;
  ClientShadowHandle_t CreateFlashlight(const FlashlightState_t& state) override;
  void UpdateFlashlightState(ClientShadowHandle_t handle, const FlashlightState_t& state) override;
  void DestroyFlashlight(ClientShadowHandle_t handle) override;
  void ComputeShadowDepthTextures(const CViewSetup& view) override;
  void UnlockAllShadowDepthTextures() override;

  // The pool of shadow depth textures: made with m_nDepthTextureLimit textures; a creation while
  // the pool exists and a release while it does not do nothing.
  void InitDepthTextureShadows();
  void ShutdownDepthTextureShadows();

  // State, for the trace and for tests.
  int DepthTextureLimit() const { return m_nDepthTextureLimit; }
  bool DepthTexturesExist() const { return m_bDepthTextureActive; }
  int DepthTextureCount() const { return static_cast<int>(m_DepthTextureCache.size()); }
  ITexture* DepthTexture(int index) const { return m_DepthTextureCache[index]; }
  int DepthTextureResolution() const { return m_nDepthTextureResolution; }
  bool RenderToTextureActive() const { return m_bRenderToTextureActive; }
  bool RenderTargetNeedsClear() const { return m_bRenderTargetNeedsClear; }
  const Vector& GetShadowDirection() const { return m_SimpleShadowDir; }
  float GetShadowDistance() const { return m_flShadowDistance; }
  float GetShadowBlobbyCutoffArea() const { return m_flShadowBlobbyCutoffArea; }
  // The engine's handle of a light; SHADOW_HANDLE_INVALID for none.
  ShadowHandle_t GetShadowHandle(ClientShadowHandle_t handle) const;
  bool ShadowTextureNeedsRebuild(ClientShadowHandle_t handle) const;

 private:
  struct ClientShadow_t {
    int m_Flags = 0;
    ShadowHandle_t m_ShadowHandle = SHADOW_HANDLE_INVALID;
    FlashlightState_t m_FlashlightState;
    // The shadow list, in order of creation.
    ClientShadowHandle_t m_Next = CLIENTSHADOW_INVALID_HANDLE;
    ClientShadowHandle_t m_Prev = CLIENTSHADOW_INVALID_HANDLE;
  };

  enum {
    SHADOW_FLAGS_IN_USE = 1 << 0,
    SHADOW_FLAGS_FLASHLIGHT = 1 << 1,
    SHADOW_FLAGS_TEXTURE_DIRTY = 1 << 2,
  };

  void InitRenderToTextureShadows();
  void ShutdownRenderToTextureShadows();
  void DestroyAllShadows();
  bool IsValidShadow(ClientShadowHandle_t handle) const;
  // Takes the lowest free depth texture of this view; false when all are taken.
  bool LockShadowDepthTexture(ITexture** texture);
  // After a device restore: rebuild the shadow textures, clear the shadow render target.
  static void RestoreRenderState(int changeFlags);

  // The shadow list and its slots.
  ClientShadow_t m_Shadows[kMaxShadows];
  ClientShadowHandle_t m_ShadowListHead = CLIENTSHADOW_INVALID_HANDLE;
  ClientShadowHandle_t m_ShadowListTail = CLIENTSHADOW_INVALID_HANDLE;
  ClientShadowHandle_t m_FreeListHead = CLIENTSHADOW_INVALID_HANDLE;
  ClientShadowHandle_t m_DepthShadowCandidates[kMaxDepthShadowCandidates] = {};

  // Shadow settings.
  Vector m_SimpleShadowDir;
  float m_flShadowDistance = 0.0f;
  float m_flShadowBlobbyCutoffArea = 0.0f;
  unsigned char m_ShadowColor[3] = {};
  CMaterialReference m_SimpleShadow;

  // Render-to-texture shadows.
  bool m_bRenderToTextureActive = false;
  bool m_bRenderTargetNeedsClear = false;
  CMaterialReference m_RenderShadow;
  CMaterialReference m_RenderModelShadow;
  ITexture* m_ShadowRenderTarget = nullptr;

  // The pool of shadow depth textures, and which are taken in the view being drawn.
  int m_nDepthTextureLimit = 0;
  bool m_bDepthTextureActive = false;
  int m_nDepthTextureResolution = 0;
  ITexture* m_DummyColorTexture = nullptr;
  std::vector<ITexture*> m_DepthTextureCache;
  std::vector<bool> m_DepthTextureCacheLocks;
};

// The one instance.
CClientShadowMgr& ClientShadowMgr();
