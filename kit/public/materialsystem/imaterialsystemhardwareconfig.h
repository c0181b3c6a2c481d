// What the rendering hardware can do, as the material system reports it.
#pragma once

#define MATERIALSYSTEM_HARDWARECONFIG_INTERFACE_VERSION "MaterialSystemHardwareConfig012"

class IMaterialSystemHardwareConfig {
 public:
  // The DirectX feature level the hardware runs at, e.g. 80 or 95.
  virtual int GetDXSupportLevel() const = 0;

 protected:
  ~IMaterialSystemHardwareConfig() = default;
};

extern IMaterialSystemHardwareConfig* g_pMaterialSystemHardwareConfig;
