// The player's trace keys that the server and the client report alike, so the two sides'
// values line up key for key.
#pragma once

#include "itrace.h"

template <class Player>
void WritePlayerStateTrace(ITraceWriter& out, Player& player) {
  out.Int("effects", player.GetEffects());
  out.Float("flashBattery", player.m_HL2Local.m_flFlashBattery);
  out.Float("suitPower", player.m_HL2Local.m_flSuitPower);
  out.Int("activeDevices", player.m_HL2Local.m_bitsActiveDevices);
  out.Int("health", player.GetHealth());
}
