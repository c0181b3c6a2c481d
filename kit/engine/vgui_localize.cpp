/*
 * Loads token texts from resource files into one map, converting them from UTF-8 to wide text, and
 * looks them up regardless of case. AddFile returns before it touches the map when a file is
 * refused, unreadable or without a token section, so a failed load leaves earlier tokens as they
 * were.
 */
#include "vgui_localize.h"

#include <strings.h>

#include <cstring>

#include "engine_internal.h"
#include "tier0/dbg.h"
#include "tier1/KeyValues.h"

namespace {

// UTF-8 to wide text; a byte that does not start a valid sequence reads as U+FFFD.
std::wstring WideFromUtf8(const std::string& text) {
  std::wstring out;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of trail bytes; -1 marks a byte that cannot lead.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    unsigned long code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // A sequence that would run past the end of the text is invalid.
    bool valid = extra >= 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each trail byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 29 hex, which is E9.
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid || code > 0x10FFFF) {
      out.push_back(static_cast<wchar_t>(0xFFFD));
      // Skips just the one byte, so decoding resumes at the very next one.
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(code));
    i += extra + 1;
  }
  return out;
}

}  // namespace

bool CVGuiLocalize::CaseLess::Less(const char* a, const char* b) { return strcasecmp(a, b) < 0; }

bool CVGuiLocalize::AddFile(const char* fileName) {
  // Resource files come only from the game directory.
  if (!fileName || !fileName[0] || fileName[0] == '/' || strstr(fileName, "..")) {
    Warning("localize: refusing \"%s\": not a file of the game directory\n", fileName ? fileName : "");
    return false;
  }
  const CEngineHost::Impl* active = ActiveEngine();
  const std::string path = (active ? active->gameDir : std::string(".")) + "/" + fileName;
  KeyValues file;
  std::string error;
  if (!file.LoadFromFile(path.c_str(), &error)) {
    Warning("localize: %s: %s; its tokens are not available\n", fileName, error.c_str());
    return false;
  }
  const KeyValues* tokens = file.FindKey("Tokens");
  if (!tokens || !tokens->IsSection()) {
    Warning("localize: %s has no \"Tokens\" section\n", fileName);
    return false;
  }
  for (int i = 0; i < tokens->GetChildCount(); ++i) {
    const KeyValues* token = tokens->GetChild(i);
    // Nested sections are skipped. A name already present, in whatever case, gets the new text, so
    // the file added last wins.
    if (!token->IsSection()) m_Tokens[token->GetName()] = WideFromUtf8(token->GetValue());
  }
  return true;
}

const wchar_t* CVGuiLocalize::Find(const char* tokenName) {
  if (!tokenName) return nullptr;
  // Callers may write a token as "#Hud_OXYGEN" or without the mark; one leading # is dropped.
  if (tokenName[0] == '#') ++tokenName;
  const auto it = m_Tokens.find(tokenName);
  // The pointer is into the map's own string, so it must not be kept across Clear or a later
  // AddFile that replaces the token.
  return it == m_Tokens.end() ? nullptr : it->second.c_str();
}

CVGuiLocalize& EngineLocalize() {
  static CVGuiLocalize localize;
  return localize;
}
