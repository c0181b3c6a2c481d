// Recipient filters of user messages.
#pragma once

#include "irecipientfilter.h"

class CBasePlayer;

class CRecipientFilter : public IRecipientFilter {
 public:
  bool IsReliable() const override { return m_bReliable; }
  int GetRecipientCount() const override { return m_nCount; }
  int GetRecipientIndex(int slot) const override;

  void MakeReliable() { m_bReliable = true; }
  void AddRecipient(const CBasePlayer* player);

 private:
  static constexpr int MAX_RECIPIENTS = 1;  // a single-player game
  int m_Recipients[MAX_RECIPIENTS] = {};
  int m_nCount = 0;
  bool m_bReliable = false;
};

// The one player named: the message goes to that player's client alone.
class CSingleUserRecipientFilter : public CRecipientFilter {
 public:
  explicit CSingleUserRecipientFilter(const CBasePlayer* player) { AddRecipient(player); }
};
