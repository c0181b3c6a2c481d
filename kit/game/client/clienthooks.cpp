#include "c_basehlplayer.h"
#include "clientinterfaces.h"
#include "clientshadowmgr.h"
#include "engine/ishadowmgr.h"
#include "materialsystem/imaterialsystem.h"
#include "materialsystem/imaterialsystemhardwareconfig.h"
#include "tier1/interfacehelpers.h"
#include "view.h"

IMaterialSystemHardwareConfig* g_pMaterialSystemHardwareConfig = nullptr;
IMaterialSystem* materials = nullptr;
IShadowMgr* shadowmgr = nullptr;

bool ConnectClientInterfaces(CreateInterfaceFn factory) {
  const InterfaceRequest rendering[] = {
      {MATERIALSYSTEM_HARDWARECONFIG_INTERFACE_VERSION, reinterpret_cast<void**>(&g_pMaterialSystemHardwareConfig)},
      {MATERIAL_SYSTEM_INTERFACE_VERSION, reinterpret_cast<void**>(&materials)},
      {ENGINE_SHADOWMGR_INTERFACE_VERSION, reinterpret_cast<void**>(&shadowmgr)},
  };
  if (!ConnectInterfaces(factory, rendering, 3, "client")) return false;
  return true;
}

ClientClass* ClientClassListHead() { return nullptr; }

bool InitClientSystems() {
  if (!ClientShadowMgr().InitSystem()) return false;
  return true;
}

void ShutdownClientSystems() {
  ViewRender().Shutdown();
  ClientShadowMgr().Shutdown();
}

void RunClientFrame() {
  ClientShadowMgr().PreRender();
  ViewRender().RenderView();
}

void WriteClientTrace(ITraceWriter& out) { out.Int("depthTextures", ClientShadowMgr().DepthTextureCount()); }
