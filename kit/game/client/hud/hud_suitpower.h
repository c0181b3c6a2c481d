// CHudSuitPower: the HUD's bar of the local player's suit power, with one text line per active
// suit device under it, on the panel "HudSuitPower".
#pragma once

#include "hud/hudelement.h"
#include "vgui/panel.h"

class CHudSuitPower : public CHudElement, public vgui::Panel {
 public:
  explicit CHudSuitPower(const char* elementName);

  void OnInit() override;
  void OnReset() override;
  // A local player, and its power differs from the shown one or the colour is not transparent.
  bool NeedsDrawing() override;

  // Follows the player's power and, when the power changes, the number of active devices;
  // announces full and not-full power and the device count.
  void OnFrameThink() override;

  // Warns when the layout leaves the bar without a chunk count: a chunk width plus gap of 0, or a
  // value of the bar that is not finite. The bar is still drawn from the values as they stand.
  void OnLayoutApplied(const char* source) override;

  // Defined in game/client/hud/hud_suitpower_paint.cpp: the bar of chunks, lit and dim, and the
  // device lines, with no title.
  void DrawPanel() override;

  const vgui::PanelAnimationMap* GetAnimMap() const override { return ClassAnimMap(); }
  static const vgui::PanelAnimationMap* ClassAnimMap();

  float GetShownSuitPower() const { return m_flShownSuitPower; }
  int GetShownLowPower() const { return m_nShownLowPower; }
  int GetShownActiveDevices() const { return m_nShownActiveDevices; }

 private:
  float m_flShownSuitPower = -1.0f;
  int m_nShownLowPower = -1;      // 1 low, 0 not low, -1 not yet set
  int m_nShownActiveDevices = 0;  // 0 to 3

  Color m_AuxPowerColor;
  int m_iAuxPowerDisabledAlpha = 0;
  float m_flBarInsetX = 0.0f;
  float m_flBarInsetY = 0.0f;
  float m_flBarWidth = 0.0f;
  float m_flBarHeight = 0.0f;
  float m_flBarChunkWidth = 0.0f;
  float m_flBarChunkGap = 0.0f;
  vgui::HFont m_hTextFont = vgui::INVALID_FONT;
  float text_xpos = 0.0f;
  float text_ypos = 0.0f;
  float text2_xpos = 0.0f;
  float text2_ypos = 0.0f;
  float text2_gap = 0.0f;
};
