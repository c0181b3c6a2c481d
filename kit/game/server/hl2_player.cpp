#include "hl2_player.h"

#include "entityfactory.h"

LINK_ENTITY_TO_CLASS(player, CHL2_Player);

CHL2_Player::CHL2_Player() = default;
CHL2_Player::~CHL2_Player() = default;

void CHL2_Player::Spawn() {
  CBasePlayer::Spawn();
  m_HL2Local.m_flSuitPower = 100.0f;
  m_HL2Local.m_flFlashBattery = 100.0f;
}
