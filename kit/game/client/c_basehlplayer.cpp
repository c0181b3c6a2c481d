#include "c_basehlplayer.h"

void C_BaseHLPlayer::Spawn() {
  C_BasePlayer::Spawn();
  m_HL2Local.m_flSuitPower = 100.0f;
  m_HL2Local.m_flFlashBattery = 100.0f;
  // The server's spawn ends any sprint, which leaves a player without the suit at the walking
  // speed (hl2_walkspeed's default); the prediction starts from the same state.
  m_flMaxspeed = 150.0f;
}
