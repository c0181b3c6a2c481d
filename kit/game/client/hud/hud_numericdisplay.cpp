/*
 * Publishes the display's colours, fonts and positions as named variables that layouts and
 * animations can set, and paints the label and number from their current values.
 */
#include "hud/hud_numericdisplay.h"

#include <cwchar>

#include "mathlib/truncate.h"
#include "vgui/vgui_int.h"

const vgui::PanelAnimationMap* CHudNumericDisplay::ClassAnimMap() {
  static const vgui::PanelAnimationVar vars[] = {
      PANEL_ANIMATION_VAR(CHudNumericDisplay, m_FgColor, "FgColor", "Color", "255 220 0 255"),
      PANEL_ANIMATION_VAR(CHudNumericDisplay, m_hNumberFont, "NumberFont", "vgui::HFont", "HudNumbers"),
      PANEL_ANIMATION_VAR(CHudNumericDisplay, m_hTextFont, "TextFont", "vgui::HFont", "Default"),
      PANEL_ANIMATION_VAR(CHudNumericDisplay, text_xpos, "text_xpos", "proportional_float", "8"),
      PANEL_ANIMATION_VAR(CHudNumericDisplay, text_ypos, "text_ypos", "proportional_float", "20"),
      PANEL_ANIMATION_VAR(CHudNumericDisplay, digit_xpos, "digit_xpos", "proportional_float", "50"),
      PANEL_ANIMATION_VAR(CHudNumericDisplay, digit_ypos, "digit_ypos", "proportional_float", "2"),
  };
  // The count must match the entries in vars. Both tables are static because callers keep pointers
  // into them, and the base map makes the panel's own variables reachable too.
  static const vgui::PanelAnimationMap map = {vgui::Panel::ClassAnimMap(), vars, 7};
  return &map;
}

void CHudNumericDisplay::DrawPanel() {
  if (m_LabelText[0]) {
    g_pVGuiSurface->DrawSetTextFont(m_hTextFont);
    g_pVGuiSurface->DrawSetTextColor(m_FgColor);
    g_pVGuiSurface->DrawSetTextPos(TruncateToInt(text_xpos), TruncateToInt(text_ypos));
    g_pVGuiSurface->DrawPrintText(m_LabelText, static_cast<int>(wcslen(m_LabelText)));
  }
  // Large enough for any 32-bit int: "-2147483648" takes 11 characters and the terminator.
  wchar_t digits[16];
  // swprintf returns the length without the terminator, so 100 gives 3, which is the count the
  // draw call gets.
  const int length = swprintf(digits, 16, L"%d", m_iValue);
  g_pVGuiSurface->DrawSetTextFont(m_hNumberFont);
  g_pVGuiSurface->DrawSetTextColor(m_FgColor);
  g_pVGuiSurface->DrawSetTextPos(TruncateToInt(digit_xpos), TruncateToInt(digit_ypos));
  g_pVGuiSurface->DrawPrintText(digits, length);
}
