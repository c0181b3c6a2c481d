#include "c_basehlplayer.h"
#include "client_class.h"
#include "cliententitylist.h"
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

ClientClass* ClientClassListHead() { return ClientClassList(); }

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

void WriteClientTrace(ITraceWriter& out) {
  out.BeginArray("entities");
  const CClientEntityList& list = ClientEntityList();
  for (int i = 0, last = list.GetHighestEntityIndex(); i <= last; ++i) {
    C_BaseEntity* entity = list.GetBaseEntity(i);
    if (!entity) continue;
    const ClientClass* networkClass = entity->ClientNetworkClass();
    out.BeginObject(nullptr);
    out.Int("index", i);
    out.Int("serial", list.GetSerialNumber(i));
    out.String("class", entity->GetClassname());
    out.String("networkClass", networkClass ? networkClass->GetName() : "");
    out.EndObject();
  }
  out.EndArray();
  out.Int("depthTextures", ClientShadowMgr().DepthTextureCount());
  auto* player = static_cast<C_BaseHLPlayer*>(C_BasePlayer::GetLocalPlayer());
  if (!player) return;
  // What the last snapshot brought of the player.
  out.Int("effects", player->GetEffects());
  out.Float("flashBattery", player->m_HL2Local.m_flFlashBattery);
  out.Float("suitPower", player->m_HL2Local.m_flSuitPower);
  out.Int("activeDevices", player->m_HL2Local.m_bitsActiveDevices);
  out.Int("health", player->GetHealth());
  out.Vec("predictedPunchAngleVel", player->PredictedPunchAngleVel());
}
