// Suit power: its devices, its charge and drain per processed command, and putting the suit on.
#include "datacache/imdlcache.h"
#include "globalvars.h"
#include "hl2_convars.h"
#include "hl2_player.h"
#include "serverinterfaces.h"

// Constants of the module's data. The flashlight's record is never made active: the light runs
// on its own battery.
constexpr SuitDeviceRecord g_SprintSuitDevice(bits_SUIT_DEVICE_SPRINT, 12.5f);
constexpr SuitDeviceRecord g_FlashlightSuitDevice(bits_SUIT_DEVICE_FLASHLIGHT, 0.001f);
constexpr SuitDeviceRecord g_BreatherSuitDevice(bits_SUIT_DEVICE_BREATHER, 6.7f);

namespace {

constexpr float kSuitPowerFull = 100.0f;
constexpr double kSuitPowerChargePerSecond = 12.5;
// Charging waits this long after the last device went off.
constexpr float kChargeDelay = 0.5f;

}  // namespace

void CHL2_Player::UpdateSuitPower() {
  if (m_HL2Local.m_bitsActiveDevices == 0) {
    if (m_HL2Local.m_flSuitPower >= kSuitPowerFull) return;
    if (m_flTimeAllSuitDevicesOff + kChargeDelay > gpGlobals->curtime) return;
    m_HL2Local.m_flSuitPower =
        static_cast<float>(static_cast<double>(m_HL2Local.m_flSuitPower) +
                           static_cast<double>(gpGlobals->frametime) * kSuitPowerChargePerSecond);
    if (m_HL2Local.m_flSuitPower > kSuitPowerFull) m_HL2Local.m_flSuitPower = kSuitPowerFull;
    return;
  }

  float load = m_flSuitPowerLoad;
  // A sprinter standing still spends nothing on the sprint.
  if (sv_stickysprint.GetInt() == 0 && (m_HL2Local.m_bitsActiveDevices & g_SprintSuitDevice.GetDeviceID())) {
    const Vector& velocity = GetAbsVelocity();
    if (velocity.x == 0.0f && velocity.y == 0.0f) load -= g_SprintSuitDevice.DrainRate();
  }
  if (!DrainSuitPower(gpGlobals->frametime * load) && IsSprinting()) EndSprint();
}

void CHL2_Player::PutOnSuit(bool /*playEffects*/) {
  // The kit's player code calls into the model cache; hold its lock over the whole equip.
  mdlcache->BeginLock();
  CBasePlayer::PutOnSuit(true);
  m_HL2Local.m_bDisplayReticle = true;
  mdlcache->EndLock();
}
