// User messages on their way from the server to the client. The server hands each finished
// message to the engine during its frame; the engine delivers them, in order, before the client
// frame. Fixed storage: nothing is allocated per message.
#pragma once

class IRecipientFilter;
class IBaseClientDLL;

class CUserMessageQueue {
 public:
  static constexpr int MAX_MESSAGES = 32;
  static constexpr int MAX_NAME = 32;
  static constexpr int MAX_DATA = 255;

  // Queues the message when the filter names the local player; a message that does not fit
  // is dropped with a warning.
  void Add(const IRecipientFilter& filter, int localPlayerIndex, const char* name, const void* data, int bytes);
  // Hands every queued message to the client (none when null) and empties the queue.
  void Deliver(IBaseClientDLL* client);
  int Count() const { return m_nCount; }
  // A queued message's name, and whether its filter asked for it to arrive reliably.
  const char* Name(int slot) const { return m_Messages[slot].name; }
  bool IsReliable(int slot) const { return m_Messages[slot].reliable; }

 private:
  struct Message {
    char name[MAX_NAME];
    unsigned char data[MAX_DATA];
    int bytes;
    bool reliable;
  };
  Message m_Messages[MAX_MESSAGES];
  int m_nCount = 0;
};
