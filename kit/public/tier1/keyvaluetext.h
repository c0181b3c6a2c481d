// Script text of the HUD and the localiser: a tokenizer, and a tree of keys read with it.
//
//   "Resource/HudLayout.res"
//   {
//     HudSuitPower             // a section
//     {
//       "BarWidth"  "80"       // a key and its value
//     }
//   }
//
// Tokens are quoted strings, bare words and braces; "//" starts a comment. Keys compare without
// regard to case. Reading is strict and bounded: damaged text is refused whole with a reason.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CScriptTokenizer {
 public:
  enum Kind { TOKEN_END, TOKEN_WORD, TOKEN_OPEN, TOKEN_CLOSE, TOKEN_ERROR };

  CScriptTokenizer(const char* text, size_t length) : m_pText(text), m_pEnd(text + length) {}

  // The next token; a word's text goes to `word`. TOKEN_ERROR on an unterminated or overlong
  // quoted string or word, with Error() saying which.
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

class KeyValueText {
 public:
  // Reads one root section ("name { ... }") from text, replacing this tree. False when the text
  // is damaged: then `*error` says where, and this tree is left as it was.
  bool Parse(const char* text, size_t length, std::string* error);
  // The same from a file (its whole text, at most MAX_TEXT bytes).
  bool LoadFromFile(const char* path, std::string* error);

  const std::string& Name() const { return m_Name; }
  const std::string& Value() const { return m_Value; }
  bool IsSection() const { return m_bSection; }
  const std::vector<KeyValueText>& Children() const { return m_Children; }
  // A direct child by name, or null.
  const KeyValueText* Find(const char* name) const;

  static constexpr size_t MAX_TEXT = 1 << 20;
  static constexpr int MAX_DEPTH = 32;

 private:
  bool ParseSection(CScriptTokenizer& tokens, int depth, std::string* error);

  std::string m_Name;
  std::string m_Value;
  bool m_bSection = false;
  std::vector<KeyValueText> m_Children;
};

// The whole text of a file, at most `maxBytes`; false when it cannot be read or is larger.
bool ReadScriptFile(const char* path, size_t maxBytes, std::string* text, std::string* error);
