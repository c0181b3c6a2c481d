/*
 * Cuts console text into commands, and commands into arguments. NextConsoleCommand copies out one
 * command and returns where to go on, so a caller feeds that pointer back until it gets null.
 * Tokenize splits one command into zero-terminated arguments in m_pArgvBuffer, while m_pArgSBuffer
 * keeps the text as given.
 */
#include "tier1/ccommand.h"

#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

void CCommand::Reset() {
  m_nArgc = 0;
  m_nArgv0Size = 0;
  m_pArgSBuffer[0] = '\0';
}

bool CCommand::Tokenize(const char* command) {
  Reset();
  if (!command) return false;
  const size_t len = strlen(command);
  if (len >= COMMAND_MAX_LENGTH) return false;
  memcpy(m_pArgSBuffer, command, len + 1);

  const char* in = m_pArgSBuffer;
  char* out = m_pArgvBuffer;
  while (true) {
    while (IsSpace(*in)) ++in;
    if (*in == '\0') break;
    // Too many arguments refuse the whole command; the reset leaves no partial list behind.
    if (m_nArgc == COMMAND_MAX_ARGC) {
      Reset();
      return false;
    }
    m_ppArgv[m_nArgc++] = out;
    if (*in == '"') {
      ++in;
      while (*in && *in != '"') *out++ = *in++;
      if (*in == '"') ++in;
    } else {
      while (*in && !IsSpace(*in)) *out++ = *in++;
    }
    // Each argument's text takes at most the bytes it occupied in the command, so the
    // argument buffer (as long as the command buffer) cannot overflow.
    *out++ = '\0';
    if (m_nArgc == 1) {
      while (IsSpace(*in)) ++in;
      // Offset of the text after the command name: 5 for "say  hello" with two spaces.
      m_nArgv0Size = static_cast<int>(in - m_pArgSBuffer);
    }
  }
  return true;
}

const char* NextConsoleCommand(const char* text, char* out, size_t outSize, bool* truncated) {
  if (truncated) *truncated = false;
  if (outSize == 0) return nullptr;
  out[0] = '\0';
  if (!text || *text == '\0') return nullptr;

  size_t used = 0;
  bool inQuotes = false;
  const char* p = text;
  for (; *p; ++p) {
    const char c = *p;
    if (c == '"') inQuotes = !inQuotes;
    if (!inQuotes && c == '/' && p[1] == '/') {
      while (*p && *p != '\n') ++p;
      break;
    }
    // A semicolon inside quotes is part of the command, but a newline ends it even there.
    if (c == '\n' || (!inQuotes && c == ';')) break;
    if (used + 1 < outSize) {
      out[used++] = c;
    } else if (truncated) {
      *truncated = true;
    }
  }
  // Steps over the separator; at the end of the text p stays on the zero, and the next call
  // returns null.
  if (*p) ++p;
  // Trim both ends.
  while (used > 0 && IsSpace(out[used - 1])) --used;
  out[used] = '\0';
  size_t start = 0;
  while (start < used && IsSpace(out[start])) ++start;
  if (start) memmove(out, out + start, used - start + 1);
  return p;
}
