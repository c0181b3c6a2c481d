// CHudNumericDisplay: a HUD panel that paints a number, under an optional label.
#pragma once

#include "vgui/panel.h"

class CHudNumericDisplay : public vgui::Panel {
 public:
  CHudNumericDisplay(vgui::Panel* parent, const char* panelName) : vgui::Panel(parent, panelName) {}

  void SetShownNumber(int value) { m_iValue = value; }
  int GetShownNumber() const { return m_iValue; }
  // Empty as constructed.
  const wchar_t* GetLabelText() const { return m_LabelText; }

  // The display's own reset; elements built on it override it together with their element's.
  virtual void OnReset() {}
  // The label (when there is one) at the text position, then the number at the digit position.
  void DrawPanel() override;

  const vgui::PanelAnimationMap* GetAnimMap() const override { return ClassAnimMap(); }
  static const vgui::PanelAnimationMap* ClassAnimMap();

 private:
  int m_iValue = 0;
  wchar_t m_LabelText[32] = {};

  Color m_FgColor;
  vgui::HFont m_hNumberFont = vgui::INVALID_FONT;
  vgui::HFont m_hTextFont = vgui::INVALID_FONT;
  float text_xpos = 0.0f;
  float text_ypos = 0.0f;
  float digit_xpos = 0.0f;
  float digit_ypos = 0.0f;
};
