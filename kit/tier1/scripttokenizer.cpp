/*
 * Splits script text into words and braces, and reads a script file into memory up to a size
 * limit. Each call of Next continues from the cursor the last one left, so key "a b" { gives two
 * words, TOKEN_OPEN and then TOKEN_END.
 */
#include "tier1/scripttokenizer.h"

#include <cstdio>

#include "tier1/regularfile.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

CScriptTokenizer::Kind CScriptTokenizer::Next(std::string* word) {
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
  // Must come before the reads of *m_pText below, as the cursor may now stand at the end.
  if (m_pText >= m_pEnd) return TOKEN_END;
  if (*m_pText == '\0') {
    m_pError = "a NUL byte in the text";
    return TOKEN_ERROR;
  }
  if (*m_pText == '{' || *m_pText == '}') return *m_pText++ == '{' ? TOKEN_OPEN : TOKEN_CLOSE;

  word->clear();
  if (*m_pText == '"') {
    ++m_pText;
    while (m_pText < m_pEnd && *m_pText != '"') {
      // A quoted string may span lines, so its newlines count too.
      if (*m_pText == '\n') ++m_nLine;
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
    // An empty pair of quotes is still a word, with no characters.
    return TOKEN_WORD;
  }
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

bool ReadScriptFile(const char* path, size_t maxBytes, std::string* text, std::string* error) {
  // The open call writes the error message itself.
  FILE* file = OpenRegularFileStream(path, error);
  if (!file) return false;
  text->clear();
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
    // Checked before appending, so the text never grows past maxBytes; a file of exactly that size
    // is accepted.
    if (text->size() + got > maxBytes) {
      fclose(file);
      *error = "the text is larger than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
    text->append(buffer, got);
  }
  const bool failed = ferror(file) != 0;
  fclose(file);
  if (failed) *error = "cannot read the file";
  return !failed;
}
