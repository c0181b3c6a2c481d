/*
 * Obtains the model cache from the engine factory, passes on the list of network classes, and
 * writes the local player's suit, flashlight, position, velocity and view punch to a trace.
 */
#include "datacache/imdlcache.h"
#include "hl2_player.h"
#include "player_trace.h"
#include "server_class.h"
#include "serverinterfaces.h"
#include "tier1/interfacehelpers.h"

IMDLCache* mdlcache = nullptr;

bool ConnectServerInterfaces(CreateInterfaceFn engineFactory) {
  // ConnectInterfaces is told the number of entries by hand, so an entry added here needs that
  // count raised too.
  const InterfaceRequest requests[] = {
      {MDLCACHE_INTERFACE_VERSION, reinterpret_cast<void**>(&mdlcache)},
  };
  return ConnectInterfaces(engineFactory, requests, 1, "server");
}

ServerClass* ServerClassListHead() { return ServerClassList(); }

void WriteServerTrace(ITraceWriter& out) {
  auto* player = static_cast<CHL2_Player*>(UTIL_GetLocalPlayer());
  // Without a local player the keys are left out altogether, not written as zeros.
  if (!player) return;
  WritePlayerStateTrace(out, *player);
  out.Bool("wearingSuit", player->IsSuitEquipped());
  out.Bool("flashlightDisabled", player->m_bFlashlightDisabled);
  out.Vec("origin", player->GetAbsOrigin());
  out.Vec("absVelocity", player->m_vecAbsVelocity);
  out.Vec("punchAngle", player->m_Local.m_vecPunchAngle);
  out.Vec("punchAngleVel", player->m_Local.m_vecPunchAngleVel);
}
