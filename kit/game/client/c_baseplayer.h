// C_BasePlayer: the kit's client player; the local player is predicted.
#pragma once

#include "c_baseentity.h"
#include "ehandle.h"
#include "usercmd.h"

class C_PlayerLocalData : public CNetworkStateOwner {
 public:
  explicit C_PlayerLocalData(CNetworkStateOwner* outer) : CNetworkStateOwner(outer) {}

  CNetworkVar<bool> m_bWearingSuit{this, false};
  CNetworkVar<QAngle> m_vecPunchAngle{this};
  CNetworkVar<QAngle> m_vecPunchAngleVel{this};
};

class C_BasePlayer : public C_BaseEntity {
 public:
  C_BasePlayer();
  ~C_BasePlayer() override;

  bool IsPlayer() const override { return true; }
  // The spawn state, the same as the server's player at spawn.
  virtual void Spawn();
  // Predicts one command with the same time as the server's run of it.
  void PredictCommand(const CUserCmd& cmd, bool paused);
  // The punch velocity that the last prediction arrived at (the snapshot that follows carries
  // the server's).
  const QAngle& PredictedPunchAngleVel() const { return m_vecPredictedPunchAngleVel; }

  static C_BasePlayer* GetLocalPlayer();
  // The same, under the name the HUD uses.
  static C_BasePlayer* LocalPlayer() { return GetLocalPlayer(); }

 public:
  C_PlayerLocalData m_Local{this};
  int m_nTickBase = 0;
  int m_nButtons = 0;
  int m_nImpulse = 0;
  float m_flMaxspeed = 0.0f;
  QAngle m_vecPredictedPunchAngleVel;

  // Movement: the state the shared movement code predicts (see player_movement_shared.cpp).
  void InitMovementState();
  // Adds 20 times the angle to the punch velocity, unless punches are suppressed or the player
  // is in a vehicle.
  virtual void AddViewPunch(const QAngle& angle);
  bool IsInAVehicle() const { return m_hVehicle.Get() != nullptr; }
  MoveType_t m_MoveType = MOVETYPE_WALK;
  int m_nWaterLevel = 0;
  float m_flWaterJumpTime = 0.0f;
  CHandle<C_BaseEntity> m_hGroundEntity;
  Vector m_vecBaseVelocity;
  CHandle<C_BaseEntity> m_hVehicle;
  int m_nOldButtons = 0;
};
