// The material system: materials by name, render targets and the device-restore callbacks.
#pragma once

#define MATERIAL_SYSTEM_INTERFACE_VERSION "VMaterialSystem080"

#define TEXTURE_GROUP_DECAL "Decal textures"

enum ImageFormat {
  IMAGE_FORMAT_UNKNOWN = -1,
  IMAGE_FORMAT_RGBA8888 = 0,
  IMAGE_FORMAT_DEPTH16_SHADOW,  // sampled as a shadow depth map
  IMAGE_FORMAT_NULL_TARGET,     // a colour target that is never written
};

class ITexture {
 public:
  virtual const char* GetName() const = 0;
  // The width the device made, which may differ from the one asked for.
  virtual int GetActualWidth() const = 0;
  virtual int GetActualHeight() const = 0;

 protected:
  ~ITexture() = default;
};

class IMaterial {
 public:
  virtual const char* GetName() const = 0;
  virtual const char* GetTextureGroupName() const = 0;

 protected:
  ~IMaterial() = default;
};

// Called after the device lost and regained its resources.
using MaterialBufferRestoreFunc_t = void (*)(int changeFlags);

class IMaterialSystem {
 public:
  virtual IMaterial* FindMaterial(const char* name, const char* textureGroup, bool complain) = 0;

  virtual bool SupportsShadowDepthTextures() = 0;
  virtual ImageFormat GetShadowDepthTextureFormat() = 0;
  virtual ImageFormat GetNullTextureFormat() = 0;

  // Render targets are best made together, between these two calls.
  virtual void BeginRenderTargetAllocation() = 0;
  virtual void EndRenderTargetAllocation() = 0;
  // A square render target. Its actual width may differ from the side asked for.
  virtual ITexture* CreateNamedRenderTargetTexture(const char* name, int side, ImageFormat format) = 0;
  virtual void ReleaseRenderTarget(ITexture* texture) = 0;

  virtual void AddRestoreFunc(MaterialBufferRestoreFunc_t func) = 0;
  virtual void RemoveRestoreFunc(MaterialBufferRestoreFunc_t func) = 0;

 protected:
  ~IMaterialSystem() = default;
};

extern IMaterialSystem* materials;
