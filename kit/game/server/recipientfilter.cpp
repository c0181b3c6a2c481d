/*
 * Stores recipients by entity index, ignoring null or surplus players, and answers -1 for a slot
 * not in use.
 */
#include "recipientfilter.h"

#include "player.h"

int CRecipientFilter::GetRecipientIndex(int slot) const {
  return slot >= 0 && slot < m_nCount ? m_Recipients[slot] : -1;
}

void CRecipientFilter::AddRecipient(const CBasePlayer* player) {
  if (!player || m_nCount == MAX_RECIPIENTS) return;
  m_Recipients[m_nCount++] = player->entindex();
}
