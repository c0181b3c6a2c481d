/*
 * Parses nested text of names, values and braces into a tree of KeyValueText nodes. Parse reads
 * the root's name and opening brace, then ParseSection adds the children and calls itself for each
 * nested section. One tokenizer is passed through the whole recursion, so a level carries on
 * exactly where the nested one stopped, and the line number stays right for error messages.
 */
#include "tier1/keyvaluetext.h"

#include <strings.h>

#include <cstdio>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string LineError(int line, const char* what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

CScriptTokenizer::Kind CScriptTokenizer::Next(std::string* word) {
  // Goes round again after a comment, since more space or another comment may follow. The
  // comment's newline is left for the space loop, which counts it once.
  for (;;) {
    while (m_pText < m_pEnd && IsSpace(*m_pText)) {
      if (*m_pText == '\n') ++m_nLine;
      ++m_pText;
    }
    if (m_pText + 1 < m_pEnd && m_pText[0] == '/' && m_pText[1] == '/') {
      while (m_pText < m_pEnd && *m_pText != '\n') ++m_pText;
      continue;
    }
    break;
  }
  if (m_pText >= m_pEnd) return TOKEN_END;
  if (*m_pText == '\0') {
    m_pError = "a NUL byte in the text";
    return TOKEN_ERROR;
  }
  if (*m_pText == '{' || *m_pText == '}') return *m_pText++ == '{' ? TOKEN_OPEN : TOKEN_CLOSE;

  // Cleared only once a word begins, so a brace or the end of the text leaves the caller's string
  // as it was.
  word->clear();
  if (*m_pText == '"') {
    ++m_pText;
    while (m_pText < m_pEnd && *m_pText != '"') {
      if (*m_pText == '\n') ++m_nLine;
      // Tested before the append, so a string may hold exactly MAX_TOKEN characters. There are no
      // escapes: a backslash is kept as it is and the next quote ends the string.
      if (*m_pText == '\0' || word->size() >= MAX_TOKEN) {
        m_pError = *m_pText == '\0' ? "a NUL byte in the text" : "a quoted string is too long";
        return TOKEN_ERROR;
      }
      word->push_back(*m_pText++);
    }
    if (m_pText >= m_pEnd) {
      m_pError = "a quoted string is not closed";
      return TOKEN_ERROR;
    }
    ++m_pText;
    return TOKEN_WORD;
  }
  // A quote or brace ends a word even without a space: a{ gives the word a, then TOKEN_OPEN.
  // Slashes do not, so a//b is one word.
  while (m_pText < m_pEnd && !IsSpace(*m_pText) && *m_pText != '"' && *m_pText != '{' && *m_pText != '}' &&
         *m_pText != '\0') {
    if (word->size() >= MAX_TOKEN) {
      m_pError = "a word is too long";
      return TOKEN_ERROR;
    }
    word->push_back(*m_pText++);
  }
  return TOKEN_WORD;
}

bool KeyValueText::Parse(const char* text, size_t length, std::string* error) {
  CScriptTokenizer tokens(text, length);
  // Filled apart from this object and moved in at the end, so a failed parse leaves the old
  // contents in place.
  KeyValueText root;
  std::string word;
  CScriptTokenizer::Kind kind = tokens.Next(&root.m_Name);
  if (kind != CScriptTokenizer::TOKEN_WORD) {
    *error = LineError(tokens.Line(), kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error() : "expected a name");
    return false;
  }
  if (tokens.Next(&word) != CScriptTokenizer::TOKEN_OPEN) {
    *error = LineError(tokens.Line(), "expected \"{\" after the name");
    return false;
  }
  if (!root.ParseSection(tokens, 1, error)) return false;
  kind = tokens.Next(&word);
  if (kind != CScriptTokenizer::TOKEN_END) {
    *error = LineError(tokens.Line(), kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error() : "text after the end");
    return false;
  }
  *this = std::move(root);
  return true;
}

bool KeyValueText::ParseSection(CScriptTokenizer& tokens, int depth, std::string* error) {
  // The root section has depth 1, so MAX_DEPTH levels are accepted; the limit also bounds the
  // recursion's use of the stack.
  if (depth > MAX_DEPTH) {
    *error = LineError(tokens.Line(), "sections nest too deeply");
    return false;
  }
  m_bSection = true;
  std::string key;
  for (;;) {
    CScriptTokenizer::Kind kind = tokens.Next(&key);
    if (kind == CScriptTokenizer::TOKEN_CLOSE) return true;
    if (kind != CScriptTokenizer::TOKEN_WORD) {
      *error = LineError(tokens.Line(), kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error()
                                        : kind == CScriptTokenizer::TOKEN_END ? "a section is not closed"
                                                                              : "expected a key");
      return false;
    }
    KeyValueText child;
    child.m_Name = key;
    // The token after the key decides the child's form: a word is its value, while an open brace
    // leaves the value empty and starts a section.
    kind = tokens.Next(&child.m_Value);
    if (kind == CScriptTokenizer::TOKEN_OPEN) {
      if (!child.ParseSection(tokens, depth + 1, error)) return false;
    } else if (kind != CScriptTokenizer::TOKEN_WORD) {
      *error = LineError(tokens.Line(),
                         kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error() : "expected a value or a section");
      return false;
    }
    // Duplicate keys are all kept, in the order of the text; Find returns the first.
    m_Children.push_back(std::move(child));
  }
}

bool KeyValueText::LoadFromFile(const char* path, std::string* error) {
  std::string text;
  return ReadScriptFile(path, MAX_TEXT, &text, error) && Parse(text.data(), text.size(), error);
}

const KeyValueText* KeyValueText::Find(const char* name) const {
  for (const KeyValueText& child : m_Children) {
    // Looks at direct children only and ignores case. The pointer refers into m_Children, so it
    // lasts only until that list changes.
    if (strcasecmp(child.m_Name.c_str(), name) == 0) return &child;
  }
  return nullptr;
}

bool ReadScriptFile(const char* path, size_t maxBytes, std::string* text, std::string* error) {
  FILE* file = fopen(path, "rb");
  if (!file) {
    *error = "cannot be read";
    return false;
  }
  text->clear();
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
    if (text->size() + got > maxBytes) {
      fclose(file);
      *error = "is larger than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
    text->append(buffer, got);
  }
  // fread returns 0 both at the end and on a failure; ferror tells them apart and must be asked
  // before the file is closed.
  const bool failed = ferror(file) != 0;
  fclose(file);
  if (failed) *error = "cannot be read";
  return !failed;
}
