// One console command split into arguments, without allocation.
#pragma once

#include <cstddef>

class CCommand {
 public:
  enum { COMMAND_MAX_ARGC = 64, COMMAND_MAX_LENGTH = 512 };

  CCommand() = default;

  // Splits one command into arguments: words separated by white space, a double-quoted text
  // is one argument without its quotes. False (and no arguments) when the command is longer
  // than COMMAND_MAX_LENGTH or has more than COMMAND_MAX_ARGC arguments.
  bool Tokenize(const char* command);
  void Reset();

  int ArgC() const { return m_nArgc; }
  const char* Arg(int index) const { return index >= 0 && index < m_nArgc ? m_ppArgv[index] : ""; }
  const char* operator[](int index) const { return Arg(index); }
  // Everything after the command name, as typed.
  const char* ArgS() const { return m_nArgv0Size ? &m_pArgSBuffer[m_nArgv0Size] : ""; }
  const char* GetCommandString() const { return m_nArgc ? m_pArgSBuffer : ""; }

 private:
  int m_nArgc = 0;
  int m_nArgv0Size = 0;
  char m_pArgSBuffer[COMMAND_MAX_LENGTH] = {};
  char m_pArgvBuffer[COMMAND_MAX_LENGTH] = {};
  const char* m_ppArgv[COMMAND_MAX_ARGC] = {};
};

// Splits console text into single commands at ';' and line ends outside quotes; "//" starts a
// comment up to the line end. Copies the next command (trimmed) into `out` and returns the text
// after it, or null at the end of the text. A command longer than `outSize` - 1 is cut and
// `*truncated` is set.
const char* NextConsoleCommand(const char* text, char* out, size_t outSize, bool* truncated);
