// The kit's routines of the client shadow manager; its initialisation is the game's.
#include "clientshadowmgr.h"

#include <cstdio>

#include "materialsystem/imaterialsystem.h"
#include "tier0/dbg.h"
#include "tier1/convar.h"
#include "view.h"
#include "viewsetup.h"

// Before the manager: its constructor reads the depth-texture resolution.
ConVar r_shadowrendertotexture("r_shadowrendertotexture", "0", 0, "");
// PreRender compares this with the state of the pool every frame, so a change at run time makes or
// releases the depth textures at the next frame.
ConVar r_flashlightdepthtexture("r_flashlightdepthtexture", "1", 0, "");
// Holds the side asked for until a pool is made, and from then on the side the device actually
// gave.
ConVar r_flashlightdepthres("r_flashlightdepthres", "1024", 0, "");

namespace {

CClientShadowMgr s_ClientShadowMgr;

constexpr int kShadowRenderTargetSide = 1024;
constexpr int kMaxShadowMapWarnings = 10;

// Warnings of this run of the client.
int s_nShadowMapWarnings = 0;
bool s_bWarnedTooManyDepthShadows = false;

// A light is outside the view when the box it can reach and the box the view sees are apart.
bool IsFlashlightOutsideView(const CViewSetup& view, const FlashlightState_t& state) {
  // Each box reaches its far distance both ways along each axis, and a gap on one axis is enough.
  // A light at x = 0 with m_FarZ 750 is outside a view at x = 2000 with zFar 1000, since 750 <
  // 1000. The light's direction is not considered, so a light that passes may still shine away
  // from the view.
  for (int i = 0; i < 3; ++i) {
    if (state.m_vecLightOrigin[i] + state.m_FarZ < view.origin[i] - view.zFar) return true;
    if (state.m_vecLightOrigin[i] - state.m_FarZ > view.origin[i] + view.zFar) return true;
  }
  return false;
}

}  // namespace

IClientShadowMgr* g_pClientShadowMgr = &s_ClientShadowMgr;

CClientShadowMgr& ClientShadowMgr() { return s_ClientShadowMgr; }

CClientShadowMgr::CClientShadowMgr() : m_nDepthTextureResolution(r_flashlightdepthres.GetInt()) {
  // Slots are pushed from the highest down, so slot 0 ends at the head and handles are first given
  // out as 0, 1, 2.
  for (int i = kMaxShadows - 1; i >= 0; --i) {
    m_Shadows[i].m_Next = m_FreeListHead;
    m_FreeListHead = static_cast<ClientShadowHandle_t>(i);
  }
}

void CClientShadowMgr::Shutdown() {
  m_SimpleShadow.Shutdown();
  // Destroys the lights through the engine's shadow manager before the textures they may have been
  // given are released.
  DestroyAllShadows();
  ShutdownRenderToTextureShadows();
  ShutdownDepthTextureShadows();
  // Without this the material system could still call into the manager after it has been shut
  // down.
  materials->RemoveRestoreFunc(RestoreRenderState);
}

void CClientShadowMgr::PreRender() {
  // On a device without depth textures the variable itself is turned off, so both branches below
  // that create a pool are passed over.
  if (r_flashlightdepthtexture.GetInt() != 0 && !materials->SupportsShadowDepthTextures()) {
    r_flashlightdepthtexture.SetValue(0);
    ShutdownDepthTextureShadows();
  }
  const bool wanted = r_flashlightdepthtexture.GetInt() != 0;
  // This settles after one remake because InitDepthTextureShadows writes the actual side to both
  // values. If 1000 is requested and the device gives 1024, both become 1024; otherwise the pool
  // would be remade every frame.
  if (wanted && m_bDepthTextureActive && r_flashlightdepthres.GetInt() != m_nDepthTextureResolution) {
    // A new requested side: the pool is remade at it.
    ShutdownDepthTextureShadows();
    InitDepthTextureShadows();
  } else if (wanted && !m_bDepthTextureActive) {
    InitDepthTextureShadows();
  } else if (!wanted && m_bDepthTextureActive) {
    ShutdownDepthTextureShadows();
  }
}

void CClientShadowMgr::SetShadowDirection(const Vector& dir) {
  const float length = dir.Length();
  // A zero vector is stored as it is, which avoids dividing by zero; (0, 0, -2) becomes (0, 0,
  // -1).
  m_SimpleShadowDir = length > 0.0f ? Vector(dir.x / length, dir.y / length, dir.z / length) : dir;
}

void CClientShadowMgr::SetShadowDistance(float maxDistance) { m_flShadowDistance = maxDistance; }

void CClientShadowMgr::SetShadowBlobbyCutoffArea(float area) { m_flShadowBlobbyCutoffArea = area; }

void CClientShadowMgr::SetShadowColor(unsigned char r, unsigned char g, unsigned char b) {
  m_ShadowColor[0] = r;
  m_ShadowColor[1] = g;
  m_ShadowColor[2] = b;
}

ClientShadowHandle_t CClientShadowMgr::CreateFlashlight(const FlashlightState_t& state) {
  // Tested before the engine is asked, so that no engine flashlight is made without a slot to
  // remember it.
  if (m_FreeListHead == CLIENTSHADOW_INVALID_HANDLE) {
    Warning("CClientShadowMgr: no room for another shadow\n");
    return CLIENTSHADOW_INVALID_HANDLE;
  }
  const ShadowHandle_t engineHandle = shadowmgr->CreateFlashlight();
  // No slot has been taken yet, so the lists need no repair.
  if (engineHandle == SHADOW_HANDLE_INVALID) return CLIENTSHADOW_INVALID_HANDLE;

  const ClientShadowHandle_t handle = m_FreeListHead;
  ClientShadow_t& shadow = m_Shadows[handle];
  // Has to be read before the reset on the next line wipes the link.
  m_FreeListHead = shadow.m_Next;
  shadow = ClientShadow_t();
  shadow.m_Flags = SHADOW_FLAGS_IN_USE | SHADOW_FLAGS_FLASHLIGHT;
  shadow.m_ShadowHandle = engineHandle;
  shadow.m_FlashlightState = state;
  // New lights join at the tail, so the list stays in creation order and older lights are first in
  // line for depth textures.
  shadow.m_Prev = m_ShadowListTail;
  if (m_ShadowListTail != CLIENTSHADOW_INVALID_HANDLE) {
    m_Shadows[m_ShadowListTail].m_Next = handle;
  } else {
    m_ShadowListHead = handle;
  }
  m_ShadowListTail = handle;
  return handle;
}

void CClientShadowMgr::UpdateFlashlightState(ClientShadowHandle_t handle, const FlashlightState_t& state) {
  if (IsValidShadow(handle)) m_Shadows[handle].m_FlashlightState = state;
}

void CClientShadowMgr::DestroyFlashlight(ClientShadowHandle_t handle) {
  if (!IsValidShadow(handle)) return;
  ClientShadow_t& shadow = m_Shadows[handle];
  // Needs the engine handle, which the reset further down clears.
  shadowmgr->DestroyFlashlight(shadow.m_ShadowHandle);
  // Joins the neighbours, or moves the head or tail when there is none on that side. Taking 1 out
  // of 0, 1, 2 links 0 and 2 to each other; taking out 0 makes 1 the head.
  if (shadow.m_Prev != CLIENTSHADOW_INVALID_HANDLE) {
    m_Shadows[shadow.m_Prev].m_Next = shadow.m_Next;
  } else {
    m_ShadowListHead = shadow.m_Next;
  }
  if (shadow.m_Next != CLIENTSHADOW_INVALID_HANDLE) {
    m_Shadows[shadow.m_Next].m_Prev = shadow.m_Prev;
  } else {
    m_ShadowListTail = shadow.m_Prev;
  }
  // Resetting the slot also drops its in-use flag, so IsValidShadow refuses the handle from here
  // on.
  shadow = ClientShadow_t();
  shadow.m_Next = m_FreeListHead;
  // The slot is reused first: the next CreateFlashlight returns this same number. Owners must
  // forget a handle once it is destroyed, or it will name a different light.
  m_FreeListHead = handle;
}

// Works in two passes: the first gathers the lights that may cast into this view, the second locks
// a texture for each and draws into it. The locks outlast the call, so
// UnlockAllShadowDepthTextures must run before the textures can be handed out again.
void CClientShadowMgr::ComputeShadowDepthTextures(const CViewSetup& view) {
  int count = 0;
  for (ClientShadowHandle_t h = m_ShadowListHead; h != CLIENTSHADOW_INVALID_HANDLE; h = m_Shadows[h].m_Next) {
    const ClientShadow_t& shadow = m_Shadows[h];
    if (!(shadow.m_Flags & SHADOW_FLAGS_FLASHLIGHT) || !shadow.m_FlashlightState.m_bEnableShadows) continue;
    if (IsFlashlightOutsideView(view, shadow.m_FlashlightState)) {
      // Takes away a texture from an earlier view, which may be drawn for another light this time.
      shadowmgr->SetFlashlightDepthTexture(shadow.m_ShadowHandle, nullptr);
      continue;
    }
    // Keeps the write below within the candidate array. Lights beyond the limit lose their
    // texture, and the warning appears once per run.
    if (count >= kMaxDepthShadowCandidates) {
      if (!s_bWarnedTooManyDepthShadows) {
        Warning("Too many depth textures rendered in a single view!\n");
        s_bWarnedTooManyDepthShadows = true;
      }
      shadowmgr->SetFlashlightDepthTexture(shadow.m_ShadowHandle, nullptr);
      continue;
    }
    m_DepthShadowCandidates[count++] = h;
  }

  for (int i = 0; i < count; ++i) {
    const ClientShadow_t& shadow = m_Shadows[m_DepthShadowCandidates[i]];
    ITexture* depthTexture = nullptr;
    // With one texture in the pool and two candidates, the first light gets it and the second gets
    // null. The loop goes on, so that every remaining candidate has its old texture cleared too.
    if (!LockShadowDepthTexture(&depthTexture)) {
      if (s_nShadowMapWarnings < kMaxShadowMapWarnings) {
        Warning("Too many shadow maps this frame!\n");
        ++s_nShadowMapWarnings;
      }
      shadowmgr->SetFlashlightDepthTexture(shadow.m_ShadowHandle, nullptr);
      continue;
    }
    ViewRender().DrawShadowDepthView(shadow.m_FlashlightState, m_DummyColorTexture, depthTexture);
    shadowmgr->SetFlashlightDepthTexture(shadow.m_ShadowHandle, depthTexture);
  }
}

void CClientShadowMgr::UnlockAllShadowDepthTextures() {
  for (size_t i = 0; i < m_DepthTextureCacheLocks.size(); ++i) m_DepthTextureCacheLocks[i] = false;
}

void CClientShadowMgr::InitDepthTextureShadows() {
  // The flag makes a repeated call harmless; a new pool needs ShutdownDepthTextureShadows first.
  if (m_bDepthTextureActive) return;
  m_bDepthTextureActive = true;

  const ImageFormat depthFormat = materials->GetShadowDepthTextureFormat();
  const ImageFormat nullFormat = materials->GetNullTextureFormat();
  materials->BeginRenderTargetAllocation();
  m_DummyColorTexture =
      materials->CreateNamedRenderTargetTexture("_rt_ShadowDummy", r_flashlightdepthres.GetInt(), nullFormat);

  m_DepthTextureCache.clear();
  m_DepthTextureCacheLocks.clear();
  // Every creation asks for the side the variable holds now, as the dummy does: a side left
  // over from an earlier pool would not match the dummy and would put the variable back.
  m_nDepthTextureResolution = r_flashlightdepthres.GetInt();
  for (int i = 0; i < m_nDepthTextureLimit; ++i) {
    char name[64];
    snprintf(name, sizeof(name), "_rt_ShadowDepthTexture_%d", i);
    ITexture* depthTexture = materials->CreateNamedRenderTargetTexture(name, m_nDepthTextureResolution, depthFormat);
    // The device may round the side: the other textures take the first one's actual width.
    if (i == 0) {
      // The later textures of the loop ask for this width, and the variable is set to it so that
      // PreRender sees no difference.
      m_nDepthTextureResolution = depthTexture->GetActualWidth();
      r_flashlightdepthres.SetValue(m_nDepthTextureResolution);
    }
    m_DepthTextureCache.push_back(depthTexture);
    m_DepthTextureCacheLocks.push_back(false);
  }
  materials->EndRenderTargetAllocation();
}

void CClientShadowMgr::ShutdownDepthTextureShadows() {
  if (!m_bDepthTextureActive) return;
  materials->ReleaseRenderTarget(m_DummyColorTexture);
  m_DummyColorTexture = nullptr;
  // Textures and locks are parallel arrays and must shrink together, since LockShadowDepthTexture
  // uses one index for both.
  while (!m_DepthTextureCache.empty()) {
    materials->ReleaseRenderTarget(m_DepthTextureCache.back());
    m_DepthTextureCache.pop_back();
    m_DepthTextureCacheLocks.pop_back();
  }
  m_bDepthTextureActive = false;
}

ShadowHandle_t CClientShadowMgr::GetShadowHandle(ClientShadowHandle_t handle) const {
  return IsValidShadow(handle) ? m_Shadows[handle].m_ShadowHandle : SHADOW_HANDLE_INVALID;
}

bool CClientShadowMgr::ShadowTextureNeedsRebuild(ClientShadowHandle_t handle) const {
  return IsValidShadow(handle) && (m_Shadows[handle].m_Flags & SHADOW_FLAGS_TEXTURE_DIRTY) != 0;
}

void CClientShadowMgr::InitRenderToTextureShadows() {
  if (m_bRenderToTextureActive) return;
  m_bRenderToTextureActive = true;
  m_RenderShadow.Init("decals/rendershadow", TEXTURE_GROUP_DECAL);
  m_RenderModelShadow.Init("decals/rendermodelshadow", TEXTURE_GROUP_DECAL);
  m_ShadowRenderTarget =
      materials->CreateNamedRenderTargetTexture("_rt_Shadows", kShadowRenderTargetSide, IMAGE_FORMAT_RGBA8888);
  // Nothing has been drawn to the new target yet, so its contents cannot be relied on before a
  // clear.
  m_bRenderTargetNeedsClear = true;
}

void CClientShadowMgr::ShutdownRenderToTextureShadows() {
  if (!m_bRenderToTextureActive) return;
  m_RenderShadow.Shutdown();
  m_RenderModelShadow.Shutdown();
  materials->ReleaseRenderTarget(m_ShadowRenderTarget);
  m_ShadowRenderTarget = nullptr;
  m_bRenderToTextureActive = false;
}

// Each DestroyFlashlight moves the head to the next shadow, so the loop ends with an empty list.
void CClientShadowMgr::DestroyAllShadows() {
  while (m_ShadowListHead != CLIENTSHADOW_INVALID_HANDLE) DestroyFlashlight(m_ShadowListHead);
}

bool CClientShadowMgr::IsValidShadow(ClientShadowHandle_t handle) const {
  // The range is tested first so that a handle beyond the table is never used as an index.
  return handle < kMaxShadows && (m_Shadows[handle].m_Flags & SHADOW_FLAGS_IN_USE) != 0;
}

// Hands out the lowest unlocked texture and marks it taken. When all are locked it returns false
// and leaves *texture as it was.
bool CClientShadowMgr::LockShadowDepthTexture(ITexture** texture) {
  for (size_t i = 0; i < m_DepthTextureCache.size(); ++i) {
    if (m_DepthTextureCacheLocks[i]) continue;
    m_DepthTextureCacheLocks[i] = true;
    *texture = m_DepthTextureCache[i];
    return true;
  }
  return false;
}

// The material system calls this as a plain function, so it reaches the manager through the file's
// static object. Drawn shadow textures may be lost with the device state: every shadow in the list
// is marked dirty, which ShadowTextureNeedsRebuild then reports, and the shared target is marked
// for clearing.
void CClientShadowMgr::RestoreRenderState(int) {
  CClientShadowMgr& mgr = s_ClientShadowMgr;
  for (ClientShadowHandle_t h = mgr.m_ShadowListHead; h != CLIENTSHADOW_INVALID_HANDLE; h = mgr.m_Shadows[h].m_Next) {
    mgr.m_Shadows[h].m_Flags |= SHADOW_FLAGS_TEXTURE_DIRTY;
  }
  mgr.SetShadowColor(mgr.m_ShadowColor[0], mgr.m_ShadowColor[1], mgr.m_ShadowColor[2]);
  mgr.m_bRenderTargetNeedsClear = true;
}
