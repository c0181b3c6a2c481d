#include "hl2_player.h"
#include "serverinterfaces.h"

bool ConnectServerInterfaces(CreateInterfaceFn) { return true; }

ServerClass* ServerClassListHead() { return nullptr; }

void WriteServerTrace(ITraceWriter& out) {
  CBasePlayer* player = UTIL_GetLocalPlayer();
  if (!player) return;
  out.Vec("origin", player->GetAbsOrigin());
  out.Vec("absVelocity", player->m_vecAbsVelocity);
  out.Vec("punchAngle", player->m_Local.m_vecPunchAngle);
  out.Vec("punchAngleVel", player->m_Local.m_vecPunchAngleVel);
}
