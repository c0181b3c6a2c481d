// User messages from the server to clients: a registry of message names with their sizes, and
// the writing of one message at a time (begin, fields, end). The fields are packed with no gaps.
#pragma once

#include <cstdint>

class IRecipientFilter;

class CUserMessages {
 public:
  static constexpr int VARIABLE_SIZE = -1;
  static constexpr int MAX_MESSAGES = 32;

  // Files a message name with its size in bytes (VARIABLE_SIZE when it varies).
  void Register(const char* name, int size);
  // The message's number, or -1 when the name is not registered.
  int LookupUserMessage(const char* name) const;
  int GetUserMessageSize(int index) const;
  const char* GetUserMessageName(int index) const;

 private:
  struct Entry {
    const char* name;
    int size;
  };
  Entry m_Messages[MAX_MESSAGES] = {};
  int m_nCount = 0;
};

// The module's registry, with the kit's messages filed on first use.
CUserMessages* usermessages();

// Begins a message to the filter's players. A name that is not registered is refused with a
// warning, and the fields written until the end go nowhere; a message begun inside another
// takes the other with it.
void UserMessageBegin(const IRecipientFilter& filter, const char* messageName);
void WRITE_BYTE(int value);  // the low 8 bits
void WriteLong(int32_t value);
void WriteFloat(float value);  // the 32-bit pattern
// Sends the message; a message whose size differs from the registered size, or that did not
// fit, is refused with a warning.
void MessageEnd();
