/*
 * Connects the rendering and HUD interfaces, starts and stops the systems that use them, runs
 * those systems once a frame and writes the client's state to the trace. The interface pointers
 * are shared globals, so ConnectClientInterfaces has to succeed before InitClientSystems. In a
 * frame the shadow manager first settles its textures, then the view is drawn and the HUD painted
 * over it.
 */
#include "c_basehlplayer.h"
#include "cdll_int.h"
#include "client_class.h"
#include "cliententitylist.h"
#include "clientinterfaces.h"
#include "clientshadowmgr.h"
#include "engine/ishadowmgr.h"
#include "globalvars.h"
#include "hud/clientmode_hlnormal.h"
#include "hud/hud.h"
#include "hud/hud_health.h"
#include "hud/hud_suitpower.h"
#include "materialsystem/imaterialsystem.h"
#include "materialsystem/imaterialsystemhardwareconfig.h"
#include "player_trace.h"
#include "tier1/interfacehelpers.h"
#include "vgui/vgui_int.h"
#include "view.h"

IMaterialSystemHardwareConfig* g_pMaterialSystemHardwareConfig = nullptr;
IMaterialSystem* materials = nullptr;
IShadowMgr* shadowmgr = nullptr;
vgui::ISurface* g_pVGuiSurface = nullptr;
vgui::ILocalize* g_pVGuiLocalize = nullptr;

bool ConnectClientInterfaces(CreateInterfaceFn factory) {
  const InterfaceRequest rendering[] = {
      {MATERIALSYSTEM_HARDWARECONFIG_INTERFACE_VERSION, reinterpret_cast<void**>(&g_pMaterialSystemHardwareConfig)},
      {MATERIAL_SYSTEM_INTERFACE_VERSION, reinterpret_cast<void**>(&materials)},
      {ENGINE_SHADOWMGR_INTERFACE_VERSION, reinterpret_cast<void**>(&shadowmgr)},
  };
  // When a rendering interface is missing the HUD ones are not requested at all. The number passed
  // must match the rows of the array.
  if (!ConnectInterfaces(factory, rendering, 3, "client")) return false;
  const InterfaceRequest hud[] = {
      {VGUI_SURFACE_INTERFACE_VERSION, reinterpret_cast<void**>(&g_pVGuiSurface)},
      {VGUI_LOCALIZE_INTERFACE_VERSION, reinterpret_cast<void**>(&g_pVGuiLocalize)},
  };
  return ConnectInterfaces(factory, hud, 2, "client");
}

ClientClass* ClientClassListHead() { return ClientClassList(); }

bool InitClientSystems() {
  // The shadow manager comes first and is the one step whose failure is reported; at that point
  // neither the client mode nor the HUD has been started.
  if (!ClientShadowMgr().InitSystem()) return false;
  // Without the game's texts the HUD falls back to its built-in ones.
  g_pVGuiLocalize->AddFile("resource/game_english.txt");
  g_pClientMode->Init();
  gHUD.Init();
  gHUD.VidInit();
  g_pClientMode->GetViewport()->ReloadScheme();
  return true;
}

void ShutdownClientSystems() {
  // The reverse of the start-up order: the HUD goes before the client mode, and the shadow manager
  // is last.
  gHUD.Shutdown();
  g_pClientMode->Shutdown();
  ViewRender().Shutdown();
  ClientShadowMgr().Shutdown();
}

void RunClientFrame() {
  // Must precede the view, since it may release or remake the depth textures that shadow drawing
  // uses.
  ClientShadowMgr().PreRender();
  ViewRender().RenderView();
  // The HUD on top of the view, on the client's time.
  g_pClientMode->GetViewportAnimationController()->UpdateAnimations(gpGlobals->curtime);
  gHUD.Think();
  gHUD.Paint();
}

void WriteClientTrace(ITraceWriter& out) {
  out.BeginArray("entities");
  const CClientEntityList& list = ClientEntityList();
  // The last index is itself in use, hence the <=. Free slots below it are skipped, so "index" can
  // jump in the output.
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
  out.BeginObject("hud");
  // The cast gives null for a missing element as well as for one of another type; its keys are
  // then left out, but the "hud" object is still written.
  if (const auto* health = dynamic_cast<const CHudHealth*>(gHUD.FindElement("CHudHealth"))) {
    out.Float("healthAlpha", health->GetAlpha());
    out.Int("healthNumber", health->GetShownNumber());
  }
  if (const auto* suit = dynamic_cast<const CHudSuitPower*>(gHUD.FindElement("CHudSuitPower"))) {
    out.Float("suitShownPower", suit->GetShownSuitPower());
    out.Int("suitLowPower", suit->GetShownLowPower());
    out.Int("suitShownDevices", suit->GetShownActiveDevices());
  }
  out.EndObject();
  // The cast is unchecked: it relies on the local player having been made by
  // C_BaseHLPlayer::CreateNetworked. A second player class would need a check here. Null stays
  // null.
  auto* player = static_cast<C_BaseHLPlayer*>(C_BasePlayer::GetLocalPlayer());
  // The player's keys come last because this return skips them all while there is no local player.
  if (!player) return;
  // What the last snapshot brought of the player.
  WritePlayerStateTrace(out, *player);
  out.Vec("predictedPunchAngleVel", player->PredictedPunchAngleVel());
}
