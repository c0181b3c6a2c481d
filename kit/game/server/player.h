// CBasePlayer: the kit's server player. The engine spawns one at start (the local player).
#pragma once

#include "baseentity.h"
#include "ehandle.h"
#include "usercmd.h"

class CBasePlayer;
struct CTakeDamageInfo;

// Player data sent to the owning client only.
class CPlayerLocalData : public CNetworkStateOwner {
 public:
  explicit CPlayerLocalData(CNetworkStateOwner* outer) : CNetworkStateOwner(outer) {}

  CNetworkVar<bool> m_bWearingSuit{this, false};
  CNetworkVar<QAngle> m_vecPunchAngle{this};
  CNetworkVar<QAngle> m_vecPunchAngleVel{this};
};

class CBasePlayer : public CBaseEntity {
 public:
  CBasePlayer();
  ~CBasePlayer() override;

  void Spawn() override;
  bool IsPlayer() const override { return true; }
  const char* GetPlayerName() const { return m_szNetname; }
  void SetPlayerName(const char* name);

  // The player's part of one processed command, in the order the command runner calls them.
  virtual void PreCommandThink() {}
  virtual void UpdateClientState() {}
  virtual void AllowFlashlight(bool /*allow*/) {}
  virtual int IsFlashlightLit() { return 0; }
  virtual void SwitchFlashlightOn() {}
  virtual void SwitchFlashlightOff() {}
  virtual void HandleImpulse();

  virtual void PutOnSuit(bool playEffects);
  bool IsSuitEquipped() const { return m_Local.m_bWearingSuit; }
  virtual void PostThink();

  // Runs one command: pre-think, movement, post-think (see player_command.cpp).
  void RunCommand(const CUserCmd& cmd, bool paused);

  // Damage: gathered for the next client-state update, which tells the HUD; at health 0 the
  // player dies. Returns the damage taken (0 while the player takes none).
  virtual float OnTakeDamage(const CTakeDamageInfo& info);
  virtual void Event_Killed(const CTakeDamageInfo& info);
  bool IsAlive() const { return m_lifeState == LIFE_ALIVE; }

 public:
  CPlayerLocalData m_Local{this};
  int m_nTickBase = 0;
  int m_nImpulse = 0;
  int m_nButtons = 0;
  QAngle m_angEyeAngles;
  float m_flMaxspeed = 0.0f;
  const CUserCmd* m_pCurrentCommand = nullptr;

  // Movement: the state the shared movement code works on (see player_movement_shared.cpp).
  void InitMovementState();
  // Adds 20 times the angle to the punch velocity, unless punches are suppressed or the player
  // is in a vehicle.
  void AddViewPunch(const QAngle& angle);
  bool IsInAVehicle() const { return m_hVehicle.Get() != nullptr; }
  MoveType_t m_MoveType = MOVETYPE_WALK;
  int m_nWaterLevel = 0;
  float m_flWaterJumpTime = 0.0f;
  CHandle<CBaseEntity> m_hGroundEntity;
  Vector m_vecBaseVelocity;
  CHandle<CBaseEntity> m_hVehicle;
  int m_nOldButtons = 0;
  // Damage since the HUD was last told (see UpdateClientState).
  float m_DmgTake = 0.0f;  // damage taken
  float m_DmgSave = 0.0f;  // damage absorbed
  Vector m_DmgOrigin;      // where the last damage came from
  int m_bitsDamageType = 0;
  int m_bitsHUDDamage = 0;  // the damage types at the last message
  float m_tbdPrev = 0.0f;   // time of the last time-based damage

 private:
  char m_szNetname[32] = {};
};

// The player of this (single-player) game, or null.
CBasePlayer* UTIL_GetLocalPlayer();
CBasePlayer* UTIL_PlayerByIndex(int index);
