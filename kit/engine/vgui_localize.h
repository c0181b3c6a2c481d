// The engine's localiser stand-in: token texts from key-value resource files of the game
// directory, in UTF-8:
//
//   "lang" { "Language" "English" "Tokens" { "Hud_OXYGEN" "OXYGEN" } }
#pragma once

#include <map>
#include <string>

#include "vgui/ILocalize.h"

class CVGuiLocalize final : public vgui::ILocalize {
 public:
  bool AddFile(const char* fileName) override;
  const wchar_t* Find(const char* tokenName) override;

  // Forgets every token (the engine shuts down).
  void Clear() { m_Tokens.clear(); }

 private:
  struct CaseLess {
    using is_transparent = void;
    bool operator()(const std::string& a, const std::string& b) const { return Less(a.c_str(), b.c_str()); }
    bool operator()(const std::string& a, const char* b) const { return Less(a.c_str(), b); }
    bool operator()(const char* a, const std::string& b) const { return Less(a, b.c_str()); }
    static bool Less(const char* a, const char* b);
  };

  std::map<std::string, std::wstring, CaseLess> m_Tokens;
};

CVGuiLocalize& EngineLocalize();
