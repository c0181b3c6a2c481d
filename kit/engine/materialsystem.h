// The engine's stand-in material system and its hardware configuration: it makes render
// targets and materials as plain records, so tests can see what the client asked for and can
// play hardware that lacks a feature.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "materialsystem/imaterialsystem.h"
#include "materialsystem/imaterialsystemhardwareconfig.h"

class CMaterialSystemStandIn final : public IMaterialSystem, public IMaterialSystemHardwareConfig {
 public:
  // What a run's hardware can do. Tests set these before the engine starts; "-dxlevel N" on the
  // command line sets the level. The engine's shutdown restores the defaults.
  struct Settings {
    int dxSupportLevel = 95;
    bool supportsShadowDepthTextures = true;
    // Non-zero: every render target comes out this wide, whatever side was asked for.
    int actualWidth = 0;
  };

  struct RenderTarget final : ITexture {
    const char* GetName() const override { return name.c_str(); }
    int GetActualWidth() const override { return actualWidth; }
    int GetActualHeight() const override { return actualWidth; }

    std::string name;
    int side = 0;  // as asked for
    int actualWidth = 0;
    ImageFormat format = IMAGE_FORMAT_UNKNOWN;
    bool inAllocationBlock = false;
    bool released = false;
    int releaseNumber = 0;  // 1 for the run's first release, 2 for the next, ...
  };

  struct Material final : IMaterial {
    const char* GetName() const override { return name.c_str(); }
    const char* GetTextureGroupName() const override { return group.c_str(); }

    std::string name;
    std::string group;
    bool complain = false;
  };

  Settings settings;

  // Reads "-dxlevel N" from the engine's command line; false after a warning when N is not a
  // whole number (the level then stays as it was).
  bool ApplyCommandLine();
  // Forgets every record and restores the default settings.
  void Reset();

  // Records, in the order the client made them.
  const std::list<RenderTarget>& RenderTargets() const { return m_RenderTargets; }
  const RenderTarget* FindRenderTarget(const char* name) const;  // the last one of that name
  const std::list<Material>& Materials() const { return m_Materials; }
  int SupportQueryCount() const { return m_nSupportQueries; }
  const std::vector<MaterialBufferRestoreFunc_t>& RestoreFuncs() const { return m_RestoreFuncs; }
  // Plays a device restore: calls every registered restore function.
  void RestoreDevice();

  // IMaterialSystemHardwareConfig
  int GetDXSupportLevel() const override { return settings.dxSupportLevel; }

  // IMaterialSystem
  IMaterial* FindMaterial(const char* name, const char* textureGroup, bool complain) override;
  bool SupportsShadowDepthTextures() override;
  ImageFormat GetShadowDepthTextureFormat() override { return IMAGE_FORMAT_DEPTH16_SHADOW; }
  ImageFormat GetNullTextureFormat() override { return IMAGE_FORMAT_NULL_TARGET; }
  void BeginRenderTargetAllocation() override { m_bInAllocationBlock = true; }
  void EndRenderTargetAllocation() override { m_bInAllocationBlock = false; }
  ITexture* CreateNamedRenderTargetTexture(const char* name, int side, ImageFormat format) override;
  void ReleaseRenderTarget(ITexture* texture) override;
  void AddRestoreFunc(MaterialBufferRestoreFunc_t func) override;
  void RemoveRestoreFunc(MaterialBufferRestoreFunc_t func) override;

 private:
  // Lists keep the addresses handed out stable.
  std::list<RenderTarget> m_RenderTargets;
  std::list<Material> m_Materials;
  std::vector<MaterialBufferRestoreFunc_t> m_RestoreFuncs;
  int m_nSupportQueries = 0;
  int m_nReleases = 0;
  bool m_bInAllocationBlock = false;
};

CMaterialSystemStandIn& MaterialSystemStandIn();
