// CHL2_Player: the kit's HL2 player, the player class of this game: its suit (power and
// devices), sprint, flashlight and the proxy entity through which it tells the map.
#pragma once

#include "player.h"
#include "suitdevice.h"

class CLogicPlayerProxy;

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
  // The player's network class: "CHL2_Player" with DT_HL2_Player, to its own client.
  ServerClass* ServerNetworkClass() override;
  CHL2_Player();
  ~CHL2_Player() override;

  void Precache() override;
  void Spawn() override;
  bool AcceptInput(const char* inputName, CBaseEntity* activator, CBaseEntity* caller, const char* value) override;

  // In the order of the base's slots, so the game's two (marked with its file) stand among the
  // kit's. Per processed command: sprint and water handling, then the suit-power and client-state
  // updates (in a vehicle the client state first). Then the flashlight.
  void PreCommandThink() override;
  void UpdateClientState() override;  // game/server/hl2_player_flashlight.cpp
  void AllowFlashlight(bool allow) override { m_bFlashlightDisabled = !allow; }
  int IsFlashlightLit() override { return IsEffectActive(EF_DIMLIGHT) ? 1 : 0; }
  void SwitchFlashlightOn() override;  // game/server/hl2_player_flashlight.cpp
  void SwitchFlashlightOff() override;
  void InputDisableFlashlight();
  void InputEnableFlashlight();

  // Defined in game/server/hl2_player_suit.cpp: putting the suit on, and its power per command.
  void PutOnSuit(bool playEffects) override;
  void UpdateSuitPower();

  // The suit's devices and power.
  bool AddSuitDevice(const SuitDeviceRecord& device);
  bool RemoveSuitDevice(const SuitDeviceRecord& device);
  // False when the power would fall below 0 (it is then 0).
  bool DrainSuitPower(float amount);

  // Sprint: starts on a press of the speed button and ends on its release, or with sticky
  // sprint on the next press; it also ends when the power runs out.
  void StartSprinting();
  void EndSprint();
  bool IsSprinting() const { return m_fIsSprinting; }
  // The breather runs while the eyes are under water.
  void SetPlayerUnderwater(bool underwater);

  // The map's logic_playerproxy, bound on first use.
  CLogicPlayerProxy* FindPlayerProxy();
  void FireProxyOutput(const char* outputName, float value, CBaseEntity* activator, CBaseEntity* caller);

  void Event_Killed(const CTakeDamageInfo& info) override;

 private:
  void HandleSpeedChanges();

 public:
  CHL2PlayerLocalData m_HL2Local{this};
  bool m_bFlashlightDisabled = false;
  float m_flSuitPowerLoad = 0.0f;
  float m_flTimeAllSuitDevicesOff = 0.0f;
  CNetworkVar<bool> m_fIsSprinting{this, false};
  bool m_bIsAutoSprinting = false;  // sticky sprint: sprinting on after the button's release
  bool m_bSpeedButtonHeld = false;
  bool m_bPlayerUnderwater = false;
  float m_flFlashlightPowerDrainScale = 1.0f;
  float m_flAdmireGlovesAnimTime = 0.0f;
  CHandle<CLogicPlayerProxy> m_hPlayerProxy;
};

// True in the suit-powered flashlight mode: decided by the game directory's name, once.
bool UsesSuitPoweredFlashlight();
