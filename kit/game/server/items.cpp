/*
 * Links items into a list as they are constructed and unlinks them as they are destroyed;
 * TouchItems walks that list and removes what the player took.
 */
#include "items.h"

#include "entityfactory.h"
#include "player.h"

CItem* CItem::s_pFirstItem = nullptr;

CItem::CItem() {
  m_pNextItem = s_pFirstItem;
  if (s_pFirstItem) s_pFirstItem->m_pPrevItem = this;
  s_pFirstItem = this;
}

CItem::~CItem() {
  // Without a previous item this one is the head, so the static head has to move on.
  if (m_pPrevItem) {
    m_pPrevItem->m_pNextItem = m_pNextItem;
  } else {
    s_pFirstItem = m_pNextItem;
  }
  if (m_pNextItem) m_pNextItem->m_pPrevItem = m_pPrevItem;
}

bool CItem::Contains(const Vector& point) const {
  const Vector& origin = GetAbsOrigin();
  for (int i = 0; i < 3; ++i) {
    // Both ends count as inside: an origin at 100 covers 84 to 116.
    if (point[i] < origin[i] + kMins[i] || point[i] > origin[i] + kMaxs[i]) return false;
  }
  return true;
}

void TouchItems(CBasePlayer* player) {
  if (!player->IsAlive()) return;
  for (CItem* item = CItem::FirstItem(); item;) {
    CItem* next = item->NextItem();  // a taken item is removed at once
    if (item->Contains(player->GetAbsOrigin()) && item->MyTouch(player)) UTIL_Remove(item);
    item = next;
  }
}

LINK_ENTITY_TO_CLASS(item_suit, CItemSuit);

bool CItemSuit::MyTouch(CBasePlayer* player) {
  if (player->IsSuitEquipped()) return false;
  player->PutOnSuit(true);
  return true;
}

bool CItemSuit::GiveTo(CBasePlayer* player) {
  player->PutOnSuit(false);
  return true;
}
