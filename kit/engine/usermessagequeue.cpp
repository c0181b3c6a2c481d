/*
 * Copies messages for the local player into fixed slots and later replays them to the client in
 * the order they were added.
 */
#include "usermessagequeue.h"

#include <cstring>

#include "cdll_int.h"
#include "irecipientfilter.h"
#include "tier0/dbg.h"
#include "tier1/bitbuf.h"

void CUserMessageQueue::Add(const IRecipientFilter& filter, int localPlayerIndex, const char* name, const void* data,
                            int bytes) {
  bool toLocalPlayer = false;
  for (int i = 0; i < filter.GetRecipientCount(); ++i) toLocalPlayer |= filter.GetRecipientIndex(i) == localPlayerIndex;
  // Tested first, so a message for others neither warns nor takes a slot.
  if (!toLocalPlayer) return;
  // The name must leave room for its terminator, at most 31 characters, which is what lets the
  // strcpy below fit its slot.
  if (!name || strlen(name) >= MAX_NAME || bytes < 0 || bytes > MAX_DATA || (bytes > 0 && !data)) {
    Warning("engine: user message \"%s\" is malformed; dropped\n", name ? name : "");
    return;
  }
  if (m_nCount == MAX_MESSAGES) {
    Warning("engine: too many user messages in one frame; \"%s\" dropped\n", name);
    return;
  }
  Message& m = m_Messages[m_nCount++];
  strcpy(m.name, name);
  if (bytes > 0) memcpy(m.data, data, static_cast<size_t>(bytes));
  m.bytes = bytes;
  m.reliable = filter.IsReliable();
}

void CUserMessageQueue::Deliver(IBaseClientDLL* client) {
  for (int i = 0; client && i < m_nCount; ++i) {
    bf_read msg(m_Messages[i].data, m_Messages[i].bytes);
    if (!client->DispatchUserMessage(m_Messages[i].name, msg)) {
      Warning("engine: the client does not know user message \"%s\"\n", m_Messages[i].name);
    }
  }
  // Runs for a null client too, so undelivered messages are discarded rather than kept for the
  // next call.
  m_nCount = 0;
}
