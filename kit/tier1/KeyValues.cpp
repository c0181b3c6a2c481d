/*
 * Reads nested key and value text into a tree of KeyValues and answers lookups among direct
 * children. LoadFromFile reads the bytes and passes them to LoadFromBuffer, which runs a
 * CKeyValuesParser over them: ParseRoot takes the single root section and ParseBody recurses into
 * nested ones, both fed token by token by Next. The first failure stores its line and reason in
 * m_Error and unwinds as false through the callers. Parsing fills a separate tree that is moved in
 * at the end, so damaged text leaves the old content alone.
 */
#include "tier1/KeyValues.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>

#include "tier1/regularfile.h"

class CKeyValuesParser {
 public:
  CKeyValuesParser(const char* text, size_t length) : m_pText(text), m_nLength(length) {}

  // Fills `root` with one section; false with `m_Error` set.
  bool ParseRoot(KeyValues& root) {
    Token name;
    if (!Next(name)) return Fail(m_Error.empty() ? "empty text" : m_Error.c_str());
    if (name.kind != Token::Word) return Fail("expected a section name");
    Token open;
    if (!Next(open) || open.kind != Token::Open) return Fail("expected '{' after the section name");
    root.m_Name = name.text;
    root.m_bSection = true;
    if (!ParseBody(root, 1)) return false;
    Token rest;
    // False from Next means the end of the text or a bad token, so the result still depends on
    // whether m_Error was set.
    if (Next(rest)) return Fail("text after the end of the section");
    return m_Error.empty();
  }

  const std::string& Error() const { return m_Error; }

 private:
  struct Token {
    enum Kind { Word, Open, Close } kind = Word;
    std::string text;
  };

  // Children up to the closing brace.
  bool ParseBody(KeyValues& section, int depth) {
    // The root's body has depth 1. The limit bounds the recursion, so that deep nesting cannot
    // exhaust the stack.
    if (depth > KeyValues::MAX_DEPTH) return Fail("sections nested too deep");
    for (;;) {
      Token key;
      if (!Next(key)) return Fail(m_Error.empty() ? "missing '}'" : m_Error.c_str());
      if (key.kind == Token::Close) return true;
      if (key.kind == Token::Open) return Fail("expected a key");
      Token value;
      if (!Next(value)) return Fail(m_Error.empty() ? "a key without a value" : m_Error.c_str());
      if (value.kind == Token::Close) return Fail("a key without a value");
      auto child = std::make_unique<KeyValues>(key.text.c_str());
      if (value.kind == Token::Open) {
        child->m_bSection = true;
        if (!ParseBody(*child, depth + 1)) return false;
      } else {
        child->m_Value = value.text;
      }
      // Repeated keys are kept in the order of the text; FindKey then returns the first of them.
      section.m_Children.push_back(std::move(child));
    }
  }

  // The next token; false at the end of the text or on a bad token (then `m_Error` is set).
  bool Next(Token& out) {
    SkipSpaceAndComments();
    if (m_nPos >= m_nLength) return false;
    const char c = m_pText[m_nPos];
    if (c == '{' || c == '}') {
      out.kind = c == '{' ? Token::Open : Token::Close;
      ++m_nPos;
      return true;
    }
    out.kind = Token::Word;
    out.text.clear();
    if (c == '"') {
      ++m_nPos;
      // A backslash is an ordinary character here, so a quoted text cannot hold a quote.
      while (m_nPos < m_nLength && m_pText[m_nPos] != '"') {
        if (m_pText[m_nPos] == '\n') return Fail("a quoted text runs past the end of its line");
        if (!Append(out, m_pText[m_nPos++])) return false;
      }
      if (m_nPos >= m_nLength) return Fail("a quoted text is not closed");
      ++m_nPos;
      return true;
    }
    while (m_nPos < m_nLength && !IsSpace(m_pText[m_nPos]) && m_pText[m_nPos] != '"' && m_pText[m_nPos] != '{' &&
           m_pText[m_nPos] != '}') {
      // A lone slash belongs to the word: "a/b" is one word, while "a//b" ends after "a" and the
      // rest of the line is a comment.
      if (m_pText[m_nPos] == '/' && m_nPos + 1 < m_nLength && m_pText[m_nPos + 1] == '/') break;
      if (!Append(out, m_pText[m_nPos++])) return false;
    }
    return true;
  }

  bool Append(Token& token, char c) {
    // Names are passed on as C strings, which a zero byte would cut short.
    if (c == '\0') return Fail("a zero byte in the text");
    if (token.text.size() >= KeyValues::MAX_TOKEN) return Fail("a key or value is too long");
    token.text += c;
    return true;
  }

  void SkipSpaceAndComments() {
    while (m_nPos < m_nLength) {
      if (IsSpace(m_pText[m_nPos])) {
        ++m_nPos;
      } else if (m_pText[m_nPos] == '/' && m_nPos + 1 < m_nLength && m_pText[m_nPos + 1] == '/') {
        while (m_nPos < m_nLength && m_pText[m_nPos] != '\n') ++m_nPos;
      } else {
        return;
      }
    }
  }

  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

  bool Fail(const char* what) {
    // The first message wins: callers may give a vaguer reason while unwinding, and it must not
    // replace the exact one.
    if (m_Error.empty()) {
      int line = 1;
      // Counts the newlines before the current position, so an error at a newline names the line
      // that it ends.
      for (size_t i = 0; i < m_nPos && i < m_nLength; ++i) line += m_pText[i] == '\n';
      char text[160];
      snprintf(text, sizeof(text), "line %d: %s", line, what);
      m_Error = text;
    }
    return false;
  }

  const char* m_pText;
  size_t m_nLength;
  size_t m_nPos = 0;
  std::string m_Error;
};

KeyValues::KeyValues(const char* name) : m_Name(name ? name : "") {}

KeyValues::~KeyValues() = default;

bool KeyValues::LoadFromBuffer(const char* text, size_t length, std::string* error) {
  if (!text || length > MAX_TEXT) {
    if (error) *error = text ? "the text is too long" : "no text";
    return false;
  }
  KeyValues parsed;
  CKeyValuesParser parser(text, length);
  if (!parser.ParseRoot(parsed)) {
    if (error) *error = parser.Error();
    return false;
  }
  m_Name = std::move(parsed.m_Name);
  m_Value.clear();
  m_bSection = true;
  m_Children = std::move(parsed.m_Children);
  return true;
}

bool KeyValues::LoadFromFile(const char* path, std::string* error) {
  FILE* file = OpenRegularFileStream(path, error);
  if (!file) return false;
  std::string text;
  char chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0) {
    text.append(chunk, got);
    // Stops at the first chunk past the limit, which bounds the memory used; LoadFromBuffer then
    // refuses the length.
    if (text.size() > MAX_TEXT) break;
  }
  const bool readError = ferror(file) != 0;
  fclose(file);
  if (readError) {
    if (error) *error = "cannot read the file";
    return false;
  }
  return LoadFromBuffer(text.data(), text.size(), error);
}

const KeyValues* KeyValues::FindKey(const char* name) const {
  if (!name) return nullptr;
  for (const auto& child : m_Children) {
    if (strcasecmp(child->m_Name.c_str(), name) == 0) return child.get();
  }
  return nullptr;
}

const char* KeyValues::GetString(const char* key, const char* defaultValue) const {
  const KeyValues* child = FindKey(key);
  // A section has no text of its own, so it gives the default as a missing key does.
  return child && !child->m_bSection ? child->m_Value.c_str() : defaultValue;
}

int KeyValues::GetInt(const char* key, int defaultValue) const {
  const KeyValues* child = FindKey(key);
  if (!child || child->m_bSection) return defaultValue;
  const char* text = child->m_Value.c_str();
  char* end = nullptr;
  const long value = strtol(text, &end, 10);
  // The whole text must be a number: "12" gives 12, while "12px" gives the default. Where long is
  // wider than int, the range test keeps the cast from changing the value.
  if (end == text || *end != '\0' || value < -2147483647L - 1 || value > 2147483647L) return defaultValue;
  return static_cast<int>(value);
}
