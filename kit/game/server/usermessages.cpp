/*
 * Keeps a registry of message names and sizes, and assembles one outgoing message at a time in a
 * single shared buffer. UserMessageBegin looks up the name and opens the buffer, the write
 * functions append to it, and MessageEnd checks the size before it traces and sends the bytes. An
 * unknown name or a nested begin sets the index to -1, which turns the writes that follow into
 * no-ops until the end call.
 */
#include "usermessages.h"

#include <strings.h>

#include "eiface.h"
#include "irecipientfilter.h"
#include "tier0/dbg.h"
#include "tier1/binhex.h"
#include "tier1/bitbuf.h"

extern IVEngineServer* engine;

void CUserMessages::Register(const char* name, int size) {
  // Names are unique without regard to case, so a second registration is dropped and the first
  // size stands.
  if (LookupUserMessage(name) >= 0 || m_nCount == MAX_MESSAGES) {
    Warning("user message \"%s\" cannot be registered\n", name);
    return;
  }
  m_Messages[m_nCount++] = {name, size};
}

int CUserMessages::LookupUserMessage(const char* name) const {
  for (int i = 0; i < m_nCount; ++i) {
    if (strcasecmp(m_Messages[i].name, name) == 0) return i;
  }
  return -1;
}

int CUserMessages::GetUserMessageSize(int index) const {
  // An index out of range gives the same answer as a message of varying size, so callers must
  // check the index first.
  return index >= 0 && index < m_nCount ? m_Messages[index].size : VARIABLE_SIZE;
}

const char* CUserMessages::GetUserMessageName(int index) const {
  return index >= 0 && index < m_nCount ? m_Messages[index].name : "";
}

CUserMessages* usermessages() {
  // The initialiser runs once, on the first call, so even a caller in another file's static
  // initialisation finds the messages registered.
  static CUserMessages* registry = [] {
    static CUserMessages messages;
    // damage absorbed (byte), damage taken (byte), damage types (long), origin (3 floats)
    messages.Register("Damage", 18);
    // no payload: the client resets its HUD
    messages.Register("ResetHUD", 0);
    return &messages;
  }();
  return registry;
}

// Register the kit's messages while the module loads.
static const CUserMessages* const s_RegisterAtLoad = usermessages();

namespace {

constexpr int kMaxUserMessageData = 255;

struct PendingMessage {
  const IRecipientFilter* filter = nullptr;
  int index = -1;
  bool open = false;
  unsigned char data[kMaxUserMessageData] = {};
  bf_write buffer;
};

PendingMessage g_Message;

// Null when no message is open or the open one was refused; the write functions then drop their
// value silently.
bf_write* OpenBuffer() { return g_Message.open && g_Message.index >= 0 ? &g_Message.buffer : nullptr; }

}  // namespace

void UserMessageBegin(const IRecipientFilter& filter, const char* messageName) {
  if (g_Message.open) {
    // Neither message can be trusted now: both go nowhere.
    Warning("UserMessageBegin: \"%s\" begun inside \"%s\"; neither is sent\n", messageName,
            usermessages()->GetUserMessageName(g_Message.index));
    // The message stays open with no index, so the inner end closes it, and the outer message's
    // remaining writes and end find nothing open.
    g_Message.index = -1;
    return;
  }
  g_Message.open = true;
  // Only the address is kept: the filter must outlive the matching MessageEnd.
  g_Message.filter = &filter;
  g_Message.index = usermessages()->LookupUserMessage(messageName);
  g_Message.buffer.StartWriting(g_Message.data, sizeof(g_Message.data));
  if (g_Message.index < 0) Warning("UserMessageBegin: unregistered message \"%s\"\n", messageName);
}

void WRITE_BYTE(int value) {
  if (bf_write* buf = OpenBuffer()) buf->WriteByte(value);
}

void WriteLong(int32_t value) {
  if (bf_write* buf = OpenBuffer()) buf->WriteLong(value);
}

void WriteFloat(float value) {
  if (bf_write* buf = OpenBuffer()) buf->WriteFloat(value);
}

void MessageEnd() {
  // Fetched before the flag is cleared, because OpenBuffer returns null once the message is
  // closed.
  bf_write* buf = OpenBuffer();
  g_Message.open = false;
  if (!buf) return;
  const char* name = usermessages()->GetUserMessageName(g_Message.index);
  const int size = usermessages()->GetUserMessageSize(g_Message.index);
  const int bytes = buf->GetNumBytesWritten();
  if (buf->IsOverflowed() || (size != CUserMessages::VARIABLE_SIZE && bytes != size)) {
    Warning("MessageEnd: user message \"%s\" has %d bytes, not %d; not sent\n", name, bytes, size);
    return;
  }
  // Two digits for each byte and a terminator: 511 characters for a full 255 bytes.
  char hex[kMaxUserMessageData * 2 + 1];
  V_binarytohex(buf->GetData(), bytes, hex, sizeof(hex));
  engine->TraceEvents()->Event("usermessage", name, "bytes", hex);
  engine->SendUserMessage(*g_Message.filter, name, buf->GetData(), bytes);
}
