// The tokens of script text that is not key-value text (the HUD animation scripts):
//
//   event HealthLow { Animate HudHealth FgColor "255 0 0 255" Linear 0.0 0.3 }
//
// Tokens are quoted strings, bare words and braces; "//" starts a comment. Reading is bounded:
// an overlong or unterminated token, or a NUL byte, is an error with a reason.
#pragma once

#include <cstddef>
#include <string>

class CScriptTokenizer {
 public:
  enum Kind { TOKEN_END, TOKEN_WORD, TOKEN_OPEN, TOKEN_CLOSE, TOKEN_ERROR };

  CScriptTokenizer(const char* text, size_t length) : m_pText(text), m_pEnd(text + length) {}

  // The next token; a word's text goes to `word`. TOKEN_ERROR with Error() saying why.
  Kind Next(std::string* word);
  int Line() const { return m_nLine; }
  const char* Error() const { return m_pError; }

  static constexpr size_t MAX_TOKEN = 1024;

 private:
  const char* m_pText;
  const char* m_pEnd;
  int m_nLine = 1;
  const char* m_pError = "";
};

// The whole text of a file, at most `maxBytes`; false, with the reason, when it cannot be read or
// is larger.
bool ReadScriptFile(const char* path, size_t maxBytes, std::string* text, std::string* error);
