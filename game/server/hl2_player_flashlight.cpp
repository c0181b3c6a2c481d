// The player's flashlight: switching it on, and its battery, which the client-state update runs.
#include "gamerules.h"
#include "globalvars.h"
#include "hl2_convars.h"
#include "hl2_player.h"
#include "recipientfilter.h"
#include "shareddefs.h"
#include "usermessages.h"

namespace {

constexpr double kBatteryDrainPerSecond = 0.001;
constexpr float kBatteryRechargePerSecond = 50.0f;
constexpr float kBatteryFull = 100.0f;
constexpr float kBatterySuitPowered = -1.0f;
constexpr float kBatteryEmpty = 0.0f;
constexpr float kProxyValueScale = 0.01f;
constexpr float kDamageAmountMin = 0.0f;
constexpr float kDamageAmountMax = 255.0f;
// Poison, a time-based damage type, stays on the HUD this long after it last hurt.
constexpr float kTimeBasedDamageShown = 0.1f;

// Held to min..max; a value that is not a number counts as min, so the byte sent is defined.
float ClampDamageAmount(float amount) {
  if (!(amount > kDamageAmountMin)) return kDamageAmountMin;
  return amount < kDamageAmountMax ? amount : kDamageAmountMax;
}

}  // namespace

void CHL2_Player::SwitchFlashlightOn() {
  if (m_bFlashlightDisabled) return;
  // Neither the suit nor the battery is asked: the light needs no suit and is no suit device.
  AddEffectFlags(EF_DIMLIGHT);
  EmitSound("HL2Player.FlashLightOn");
  const float value = m_HL2Local.m_flSuitPower * kProxyValueScale;
  FireProxyOutput("OnFlashlightOn", value, this, this);
}

void CHL2_Player::UpdateClientState() {
  // A. Tell the HUD about damage since the last message.
  if (m_DmgTake != 0.0f || m_DmgSave != 0.0f || m_bitsHUDDamage != m_bitsDamageType) {
    int shown = m_bitsDamageType & g_pGameRules->Damage_GetShowOnHud();
    m_DmgTake = ClampDamageAmount(m_DmgTake);
    m_DmgSave = ClampDamageAmount(m_DmgSave);
    if ((shown & DMG_POISON) && gpGlobals->curtime - m_tbdPrev > kTimeBasedDamageShown) shown &= ~DMG_POISON;
    CSingleUserRecipientFilter user(this);
    user.MakeReliable();
    UserMessageBegin(user, "Damage");
    WRITE_BYTE(static_cast<int>(m_DmgSave));
    WRITE_BYTE(static_cast<int>(m_DmgTake));
    WriteLong(shown);
    WriteFloat(m_DmgOrigin.x);
    WriteFloat(m_DmgOrigin.y);
    WriteFloat(m_DmgOrigin.z);
    MessageEnd();

    m_bitsHUDDamage = m_bitsDamageType;
    m_DmgTake = 0.0f;
    m_DmgSave = 0.0f;
    m_bitsDamageType &= g_pGameRules->Damage_GetTimeBased();
  }

  // B. The battery.
  const float t = gpGlobals->frametime;
  if (UsesSuitPoweredFlashlight()) {
    m_HL2Local.m_flFlashBattery = kBatterySuitPowered;
  } else if (IsFlashlightLit() && sv_infinite_aux_power.GetInt() == 0) {
    m_HL2Local.m_flFlashBattery = static_cast<float>(static_cast<double>(m_HL2Local.m_flFlashBattery) -
                                                     static_cast<double>(t) * kBatteryDrainPerSecond);
    if (m_HL2Local.m_flFlashBattery < kBatteryEmpty) {
      SwitchFlashlightOff();
      m_HL2Local.m_flFlashBattery = kBatteryEmpty;
    }
  } else {
    // Capped before the store, so a full, dark battery is not stored at all.
    const float recharged = t * kBatteryRechargePerSecond + m_HL2Local.m_flFlashBattery;
    m_HL2Local.m_flFlashBattery = recharged > kBatteryFull ? kBatteryFull : recharged;
  }

  // C. The kit's own update.
  CBasePlayer::UpdateClientState();
}
