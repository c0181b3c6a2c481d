// CHL2_Player: the kit's HL2 player, the player class of this game.
#pragma once

#include "player.h"

// HL2 player data sent to the owning client only.
class CHL2PlayerLocalData : public CNetworkStateOwner {
 public:
  explicit CHL2PlayerLocalData(CNetworkStateOwner* outer) : CNetworkStateOwner(outer) {}

  CNetworkVar<float> m_flSuitPower{this, 0.0f};
  CNetworkVar<int> m_bitsActiveDevices{this, 0};
  CNetworkVar<float> m_flFlashBattery{this, 0.0f};
  CNetworkVar<bool> m_bDisplayReticle{this, false};
};

class CHL2_Player : public CBasePlayer {
 public:
  CHL2_Player();
  ~CHL2_Player() override;

  void Spawn() override;

 public:
  CHL2PlayerLocalData m_HL2Local{this};
};
