#include "c_basehlplayer.h"

void C_BaseHLPlayer::Spawn() {
  C_BasePlayer::Spawn();
  m_HL2Local.m_flSuitPower = 100.0f;
  m_HL2Local.m_flFlashBattery = 100.0f;
}
