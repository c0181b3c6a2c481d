// The localiser, offered by the engine as "VGUI_Localize005": texts of the game's tokens.
#pragma once

#define VGUI_LOCALIZE_INTERFACE_VERSION "VGUI_Localize005"

namespace vgui {

class ILocalize {
 public:
  // Adds the tokens of a resource file of the game directory ("resource/game_english.txt").
  // False, after a warning, when the file cannot be read or is damaged; known tokens stay.
  virtual bool AddFile(const char* fileName) = 0;
  // The text of a token ("#Hud_OXYGEN" or "Hud_OXYGEN"), or null when the token is unknown.
  virtual const wchar_t* Find(const char* tokenName) = 0;

 protected:
  ~ILocalize() = default;
};

}  // namespace vgui
