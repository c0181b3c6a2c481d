/*
 * Drives the suit's power devices, the sprint, the breather and the flashlight's switch-off, and
 * reports to the map through a proxy entity. PreCommandThink is the per-command entry: it turns
 * buttons and water level into devices added or removed, then runs the power and client-state
 * updates. AddSuitDevice and RemoveSuitDevice change the device bits and m_flSuitPowerLoad
 * together, so device changes have to go through them or the load no longer matches the bits.
 */
#include "hl2_player.h"

#include <strings.h>

#include "entityfactory.h"
#include "entitylist.h"
#include "gamerules.h"
#include "globalvars.h"
#include "hl2_convars.h"
#include "logic_playerproxy.h"

LINK_ENTITY_TO_CLASS(player, CHL2_Player);

CHL2_Player::CHL2_Player() = default;
CHL2_Player::~CHL2_Player() = default;

void CHL2_Player::Precache() {
  PrecacheScriptSound("HL2Player.FlashLightOn");
  PrecacheScriptSound("HL2Player.FlashLightOff");
}

void CHL2_Player::Spawn() {
  Precache();
  CBasePlayer::Spawn();
  m_HL2Local.m_flFlashBattery = 100.0f;
  // A breather still running is taken off before the refill below, so its switch-off cost is wiped
  // out by the new 100.
  SetPlayerUnderwater(false);
  m_HL2Local.m_flSuitPower = 100.0f;
  // Needed even when no sprint is running, because this call also sets m_flMaxspeed.
  EndSprint();
  m_flFlashlightPowerDrainScale = 1.0f;
}

bool CHL2_Player::AcceptInput(const char* inputName, CBaseEntity* activator, CBaseEntity* caller, const char* value) {
  if (strcasecmp(inputName, "DisableFlashlight") == 0) {
    InputDisableFlashlight();
    return true;
  }
  if (strcasecmp(inputName, "EnableFlashlight") == 0) {
    InputEnableFlashlight();
    return true;
  }
  return CBasePlayer::AcceptInput(inputName, activator, caller, value);
}

void CHL2_Player::PreCommandThink() {
  // Devices change before the power update, so a sprint or breather that starts here is already in
  // the load for this command.
  HandleSpeedChanges();
  SetPlayerUnderwater(m_nWaterLevel >= 3);
  if (IsInAVehicle()) {
    UpdateClientState();
    UpdateSuitPower();
  } else {
    UpdateSuitPower();
    UpdateClientState();
  }
}

void CHL2_Player::InputDisableFlashlight() {
  // AllowFlashlight just stores a flag, so a light that is on has to be put out here.
  if (IsFlashlightLit()) SwitchFlashlightOff();
  AllowFlashlight(false);
}

void CHL2_Player::InputEnableFlashlight() { AllowFlashlight(true); }

void CHL2_Player::SwitchFlashlightOff() {
  // Nothing makes the flashlight a suit device, so its removal must not decide the switch-off:
  // in the suit-powered mode an active one is removed, and the light goes off in both modes.
  if (UsesSuitPoweredFlashlight() && (m_HL2Local.m_bitsActiveDevices & g_FlashlightSuitDevice.GetDeviceID())) {
    RemoveSuitDevice(g_FlashlightSuitDevice);
  }
  RemoveEffectFlags(EF_DIMLIGHT);
  EmitSound("HL2Player.FlashLightOff");
  // The output carries a hundredth of the suit power, as the switch-on's does.
  FireProxyOutput("OnFlashlightOff", m_HL2Local.m_flSuitPower * 0.01f, this, this);
}

bool CHL2_Player::AddSuitDevice(const SuitDeviceRecord& device) {
  // The bit test keeps a device from adding its drain to the load twice.
  if ((m_HL2Local.m_bitsActiveDevices & device.GetDeviceID()) || !IsSuitEquipped()) return false;
  m_HL2Local.m_bitsActiveDevices = m_HL2Local.m_bitsActiveDevices | device.GetDeviceID();
  m_flSuitPowerLoad += device.DrainRate();
  return true;
}

bool CHL2_Player::RemoveSuitDevice(const SuitDeviceRecord& device) {
  if (!(m_HL2Local.m_bitsActiveDevices & device.GetDeviceID()) || !IsSuitEquipped()) return false;
  // Switching a device off costs a tenth of a second of its drain.
  DrainSuitPower(device.DrainRate() * 0.1f);
  m_HL2Local.m_bitsActiveDevices = m_HL2Local.m_bitsActiveDevices & ~device.GetDeviceID();
  m_flSuitPowerLoad -= device.DrainRate();
  // With bits 1 and 4 active, removing 1 leaves 4 and no stamp; removing 4 then leaves 0 and
  // records the time.
  if (m_HL2Local.m_bitsActiveDevices == 0) m_flTimeAllSuitDevicesOff = gpGlobals->curtime;
  return true;
}

// Landing exactly on 0 still succeeds: 5 minus 5 returns true, while 5 minus 8 is raised to 0 and
// returns false.
bool CHL2_Player::DrainSuitPower(float amount) {
  if (sv_infinite_aux_power.GetInt() != 0) return true;
  m_HL2Local.m_flSuitPower = m_HL2Local.m_flSuitPower - amount;
  if (m_HL2Local.m_flSuitPower < 0.0f) {
    m_HL2Local.m_flSuitPower = 0.0f;
    return false;
  }
  return true;
}

void CHL2_Player::HandleSpeedChanges() {
  const bool held = (m_nButtons & IN_SPEED) != 0;
  const bool pressed = held && !m_bSpeedButtonHeld;
  const bool released = !held && m_bSpeedButtonHeld;
  // Stored after both edges are worked out, since they compare the button with its state at the
  // previous command.
  m_bSpeedButtonHeld = held;
  if (pressed && !IsSprinting()) {
    StartSprinting();
    // StartSprinting can refuse for lack of power or suit, so the result is read back before the
    // sprint is marked as sticky.
    m_bIsAutoSprinting = IsSprinting() && sv_stickysprint.GetInt() != 0;
  } else if ((pressed && m_bIsAutoSprinting) || (released && IsSprinting() && !m_bIsAutoSprinting)) {
    // A sticky sprint ends on the next press, a held one on the release.
    EndSprint();
    m_bIsAutoSprinting = false;
  }
}

void CHL2_Player::StartSprinting() {
  // A sprint needs a tenth of the power to start.
  if (m_HL2Local.m_flSuitPower < 10.0f) return;
  if (!AddSuitDevice(g_SprintSuitDevice)) return;
  m_fIsSprinting = true;
}

void CHL2_Player::EndSprint() {
  if (m_HL2Local.m_bitsActiveDevices & g_SprintSuitDevice.GetDeviceID()) RemoveSuitDevice(g_SprintSuitDevice);
  m_flMaxspeed = IsSuitEquipped() ? hl2_normspeed.GetFloat() : hl2_walkspeed.GetFloat();
  m_fIsSprinting = false;
  if (sv_stickysprint.GetInt() != 0) m_bIsAutoSprinting = false;
}

void CHL2_Player::SetPlayerUnderwater(bool underwater) {
  if (underwater == m_bPlayerUnderwater) return;
  m_bPlayerUnderwater = underwater;
  if (underwater) {
    AddSuitDevice(g_BreatherSuitDevice);
  } else {
    RemoveSuitDevice(g_BreatherSuitDevice);
  }
}

CLogicPlayerProxy* CHL2_Player::FindPlayerProxy() {
  if (CLogicPlayerProxy* proxy = m_hPlayerProxy.Get()) return proxy;
  CBaseEntity* found = gEntList.FindEntityByClassname(nullptr, "logic_playerproxy");
  if (!found) return nullptr;
  auto* proxy = static_cast<CLogicPlayerProxy*>(found);
  // The link goes both ways: the proxy's drain inputs use m_hPlayer, and the cached handle below
  // spares the next search.
  proxy->m_hPlayer = this;
  m_hPlayerProxy = proxy;
  return proxy;
}

void CHL2_Player::FireProxyOutput(const char* outputName, float value, CBaseEntity* activator, CBaseEntity* caller) {
  CLogicPlayerProxy* proxy = FindPlayerProxy();
  if (!proxy) return;
  if (CBaseEntityOutput* output = proxy->FindNamedOutput(outputName)) output->FireOutput(value, activator, caller);
}

void CHL2_Player::Event_Killed(const CTakeDamageInfo& info) {
  if (IsFlashlightLit()) SwitchFlashlightOff();
  CBasePlayer::Event_Killed(info);
}

float SuitDeviceRecord::DrainRate() const {
  // On easy in episodic mode a rate of 10 becomes 5; the sprint device keeps its full rate.
  if (g_pGameRules->GetSkillLevel() == SKILL_EASY && hl2_episodic.GetInt() != 0 &&
      !(m_bitsDeviceID & bits_SUIT_DEVICE_SPRINT)) {
    return m_flDrainRate * 0.5f;
  }
  return m_flDrainRate;
}
