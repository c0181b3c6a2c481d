// C_BaseHLPlayer: the client's HL2 player.
#pragma once

#include "c_baseplayer.h"

class C_HL2PlayerLocalData : public CNetworkStateOwner {
 public:
  explicit C_HL2PlayerLocalData(CNetworkStateOwner* outer) : CNetworkStateOwner(outer) {}

  CNetworkVar<float> m_flSuitPower{this, 0.0f};
  CNetworkVar<int> m_bitsActiveDevices{this, 0};
  CNetworkVar<float> m_flFlashBattery{this, 0.0f};
  CNetworkVar<bool> m_bDisplayReticle{this, false};
};

class C_BaseHLPlayer : public C_BasePlayer {
 public:
  void Spawn() override;

  // The network class "CHL2_Player": the client makes the local player when the server's player
  // first arrives, and receives it through DT_HL2_Player each tick.
  ClientClass* ClientNetworkClass() override;
  static IClientNetworkable* CreateNetworked(int entnum, int serialNum);

  C_HL2PlayerLocalData m_HL2Local{this};
  bool m_fIsSprinting = false;
};
