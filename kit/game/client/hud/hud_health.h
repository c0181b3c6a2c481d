// CHudHealth: the HUD's display of the local player's health, on the panel "HudHealth".
#pragma once

#include "hud/hud_numericdisplay.h"
#include "hud/hudelement.h"

class CHudHealth : public CHudElement, public CHudNumericDisplay {
 public:
  explicit CHudHealth(const char* elementName);

  // Both end in the reset.
  void OnInit() override;
  void OnVidInit() override;

  // Defined in game/client/hud/hud_health_fade.cpp:
  // The reset of the element and of its display.
  void OnReset() override;
  // Acts only when the health value changed since its last run, and on its first run after a
  // reset: the health sequences, the fade of "alpha", the shown number.
  void OnFrameThink() override;

  int GetShownHealth() const { return m_iShownHealth; }

 private:
  int m_iShownHealth = -1;
  int m_bitsShownDamage = 0;
};
