/*
 * Follows the local player's suit power and starts the animation sequences that announce its
 * changes. Each frame's think compares the power with the last one shown, and a reset puts that
 * memory back to "nothing shown". The drawing test reads the same memory, together with the alpha
 * that animations give the bar's colour. After a layout is applied, the bar's sizes are checked.
 */
#include "hud/hud_suitpower.h"

#include <cmath>

#include "c_basehlplayer.h"
#include "hud/clientmode_hlnormal.h"
#include "hud/hud.h"
#include "shareddefs.h"
#include "tier0/dbg.h"

DECLARE_HUDELEMENT(CHudSuitPower);

namespace {

// Null when there is no local player and also when the player is of another class; callers must
// test for it.
C_BaseHLPlayer* LocalHLPlayer() { return dynamic_cast<C_BaseHLPlayer*>(C_BasePlayer::LocalPlayer()); }

}  // namespace

CHudSuitPower::CHudSuitPower(const char* elementName)
    : CHudElement(elementName), vgui::Panel(nullptr, "HudSuitPower") {}

const vgui::PanelAnimationMap* CHudSuitPower::ClassAnimMap() {
  static const vgui::PanelAnimationVar vars[] = {
      PANEL_ANIMATION_VAR(CHudSuitPower, m_AuxPowerColor, "AuxPowerColor", "Color", "255 0 0 255"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_iAuxPowerDisabledAlpha, "AuxPowerDisabledAlpha", "int", "70"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_flBarInsetX, "BarInsetX", "proportional_float", "8"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_flBarInsetY, "BarInsetY", "proportional_float", "8"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_flBarWidth, "BarWidth", "proportional_float", "80"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_flBarHeight, "BarHeight", "proportional_float", "10"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_flBarChunkWidth, "BarChunkWidth", "proportional_float", "10"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_flBarChunkGap, "BarChunkGap", "proportional_float", "2"),
      PANEL_ANIMATION_VAR(CHudSuitPower, m_hTextFont, "TextFont", "vgui::HFont", "Default"),
      PANEL_ANIMATION_VAR(CHudSuitPower, text_xpos, "text_xpos", "proportional_float", "8"),
      PANEL_ANIMATION_VAR(CHudSuitPower, text_ypos, "text_ypos", "proportional_float", "20"),
      PANEL_ANIMATION_VAR(CHudSuitPower, text2_xpos, "text2_xpos", "proportional_float", "8"),
      PANEL_ANIMATION_VAR(CHudSuitPower, text2_ypos, "text2_ypos", "proportional_float", "40"),
      PANEL_ANIMATION_VAR(CHudSuitPower, text2_gap, "text2_gap", "proportional_float", "10"),
  };
  // The count must be raised with each variable added to vars; entries past it would not be part
  // of the map.
  static const vgui::PanelAnimationMap map = {vgui::Panel::ClassAnimMap(), vars, 14};
  return &map;
}

void CHudSuitPower::OnInit() {
  // -1 stands for "not shown yet": the next think then sees a change for any real power and
  // announces full or not full afresh.
  m_flShownSuitPower = -1.0f;
  m_nShownLowPower = -1;
  m_nShownActiveDevices = 0;
}

void CHudSuitPower::OnReset() { OnInit(); }

bool CHudSuitPower::NeedsDrawing() {
  C_BaseHLPlayer* player = LocalHLPlayer();
  if (!player) return false;
  // A power that differs from the shown one lets the bar paint even while its colour is fully
  // transparent.
  const bool changed = player->m_HL2Local.m_flSuitPower != m_flShownSuitPower;
  return (changed || m_AuxPowerColor.a() > 0) && CHudElement::NeedsDrawing();
}

void CHudSuitPower::OnFrameThink() {
  C_BaseHLPlayer* player = LocalHLPlayer();
  if (!player) return;
  const float power = player->m_HL2Local.m_flSuitPower;
  // Everything below, the device count included, waits for a change of power.
  if (power == m_flShownSuitPower) return;

  vgui::AnimationController* controller = g_pClientMode->GetViewportAnimationController();
  // Only crossing 100 starts a sequence: 99 to 100 starts the first and 100 to 99 the second,
  // while 60 to 55 starts neither. After a reset the shown value is -1, which is below 100, so a
  // full suit takes the first branch and the second needs its own test for -1.
  if (power >= 100.0f && m_flShownSuitPower < 100.0f) {
    controller->StartSequence("SuitAuxPowerMax");
  } else if (power < 100.0f && (m_flShownSuitPower >= 100.0f || m_flShownSuitPower == -1.0f)) {
    controller->StartSequence("SuitAuxPowerNotMax");
  }

  const int bits = player->m_HL2Local.m_bitsActiveDevices;
  // Counts three known devices and ignores other bits, so the count stays within 0 to 3 and can
  // index the four sequences. Breather and sprint together give 2, "SuitAuxPowerTwoItemsActive".
  const int count = ((bits & bits_SUIT_DEVICE_BREATHER) ? 1 : 0) + ((bits & bits_SUIT_DEVICE_FLASHLIGHT) ? 1 : 0) +
                    ((bits & bits_SUIT_DEVICE_SPRINT) ? 1 : 0);
  if (count != m_nShownActiveDevices) {
    m_nShownActiveDevices = count;
    static const char* const sequences[] = {"SuitAuxPowerNoItemsActive", "SuitAuxPowerOneItemActive",
                                            "SuitAuxPowerTwoItemsActive", "SuitAuxPowerThreeItemsActive"};
    controller->StartSequence(sequences[count]);
  }
  // Stored last, because the tests above need the previous value.
  m_flShownSuitPower = power;
}

void CHudSuitPower::OnLayoutApplied(const char* source) {
  const float bar[] = {m_flBarInsetX, m_flBarInsetY, m_flBarWidth, m_flBarHeight, m_flBarChunkWidth, m_flBarChunkGap};
  bool finite = true;
  // Finiteness needs its own test, since a NaN sum also compares unequal to 0. With the defaults'
  // proportions, 10 plus 2 passes; a width of 10 with a gap of -10 gives 0 and warns.
  for (float value : bar) finite = finite && std::isfinite(value);
  // A negative sum is a bar the paint defines (no chunks); only 0 leaves the count undefined.
  if (finite && m_flBarChunkWidth + m_flBarChunkGap != 0.0f) return;
  // Nine significant digits are enough to tell any two floats apart, so a tiny value does not
  // print as 0. GetName is qualified because both base classes have one.
  Warning(
      "%s: %s: %s: \"BarInsetX\" %.9g \"BarInsetY\" %.9g \"BarWidth\" %.9g \"BarHeight\" %.9g \"BarChunkWidth\" %.9g "
      "\"BarChunkGap\" %.9g\n",
      source, vgui::Panel::GetName(),
      finite ? "\"BarChunkWidth\" plus \"BarChunkGap\" is 0, so the bar has no chunk count"
             : "a value of the bar is not a finite number",
      static_cast<double>(m_flBarInsetX), static_cast<double>(m_flBarInsetY), static_cast<double>(m_flBarWidth),
      static_cast<double>(m_flBarHeight), static_cast<double>(m_flBarChunkWidth), static_cast<double>(m_flBarChunkGap));
}
