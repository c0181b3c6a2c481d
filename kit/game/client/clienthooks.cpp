#include "c_basehlplayer.h"
#include "clientinterfaces.h"

bool ConnectClientInterfaces(CreateInterfaceFn) { return true; }

ClientClass* ClientClassListHead() { return nullptr; }

bool InitClientSystems() { return true; }
void ShutdownClientSystems() {}
void RunClientFrame() {}

void WriteClientTrace(ITraceWriter& out) {
  C_BasePlayer* player = C_BasePlayer::GetLocalPlayer();
  if (!player) return;
  out.Vec("predictedPunchAngleVel", player->m_Local.m_vecPunchAngleVel);
}
