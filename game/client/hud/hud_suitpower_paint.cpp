// The suit-power display draws its bar and its device lines, and no title.
#include <cwchar>

#include "c_basehlplayer.h"
#include "hud/clientmode_hlnormal.h"
#include "hud/hud_suitpower.h"
#include "mathlib/truncate.h"
#include "shareddefs.h"
#include "vgui/vgui_int.h"

namespace {

struct DeviceLine {
  int bit;
  const char* token;
  const wchar_t* fallback;
  int fallbackLength;
};

// Top to bottom.
constexpr DeviceLine kDeviceLines[] = {
    {bits_SUIT_DEVICE_BREATHER, "#Hud_OXYGEN", L"OXYGEN", 6},
    {bits_SUIT_DEVICE_FLASHLIGHT, "#Hud_FLASHLIGHT", L"FLASHLIGHT", 10},
    {bits_SUIT_DEVICE_SPRINT, "#Hud_SPRINT", L"SPRINT", 6},
};

// The most fills one paint draws: far above any bar a screen can show, it only stops a layout
// with a zero or tiny chunk width from asking for millions of fills a frame. The chunk counts
// and the low-power rule never see it.
constexpr long long kMaxFillsPerPaint = 65536;

}  // namespace

void CHudSuitPower::DrawPanel() {
  C_BasePlayer* player = C_BasePlayer::LocalPlayer();
  if (!player) return;

  const int chunkCount = TruncateToInt(m_flBarWidth / (m_flBarChunkWidth + m_flBarChunkGap));
  const int enabledChunks = TruncateToInt((m_flShownSuitPower * 0.01f) * static_cast<float>(chunkCount) + 0.5f);

  const int lowPower = enabledChunks <= chunkCount / 4 ? 1 : 0;
  if (lowPower != m_nShownLowPower && (m_nShownActiveDevices != 0 || m_flShownSuitPower < 100.0f)) {
    g_pClientMode->GetViewportAnimationController()->StartSequence(lowPower ? "SuitAuxPowerDecreasedBelow25"
                                                                            : "SuitAuxPowerIncreasedAbove25");
    m_nShownLowPower = lowPower;
  }

  int xpos = TruncateToInt(m_flBarInsetX);
  const int ypos = TruncateToInt(m_flBarInsetY);
  long long fillsLeft = kMaxFillsPerPaint;
  // In 64 bits: the dim count N - E of two ints need not fit in one.
  auto drawChunks = [&](long long count) {
    for (; count > 0 && fillsLeft > 0; --count, --fillsLeft) {
      g_pVGuiSurface->DrawFilledRect(xpos, ypos, TruncateToInt(xpos + m_flBarChunkWidth),
                                     TruncateToInt(ypos + m_flBarHeight));
      xpos = TruncateToInt((m_flBarChunkWidth + m_flBarChunkGap) + xpos);
    }
  };
  g_pVGuiSurface->DrawSetColor(m_AuxPowerColor);
  drawChunks(enabledChunks);
  // The dim chunks go on from where the lit ones stopped.
  g_pVGuiSurface->DrawSetColor(
      Color(m_AuxPowerColor.r(), m_AuxPowerColor.g(), m_AuxPowerColor.b(), m_iAuxPowerDisabledAlpha & 0xFF));
  drawChunks(static_cast<long long>(chunkCount) - enabledChunks);

  g_pVGuiSurface->DrawSetTextFont(m_hTextFont);
  g_pVGuiSurface->DrawSetTextColor(m_AuxPowerColor);
  g_pVGuiSurface->DrawSetTextPos(TruncateToInt(text_xpos), TruncateToInt(text_ypos));

  if (m_nShownActiveDevices == 0) return;

  const C_BaseHLPlayer* hlPlayer = dynamic_cast<const C_BaseHLPlayer*>(player);
  const int activeDevices = hlPlayer ? hlPlayer->m_HL2Local.m_bitsActiveDevices : 0;
  int ypos2 = TruncateToInt(text2_ypos);
  for (const DeviceLine& line : kDeviceLines) {
    if (!(activeDevices & line.bit)) continue;
    g_pVGuiSurface->DrawSetTextPos(TruncateToInt(text2_xpos), ypos2);
    if (const wchar_t* text = g_pVGuiLocalize->Find(line.token)) {
      g_pVGuiSurface->DrawPrintText(text, static_cast<int>(wcslen(text)));
    } else {
      g_pVGuiSurface->DrawPrintText(line.fallback, line.fallbackLength);
    }
    ypos2 = TruncateToInt(ypos2 + text2_gap);
  }
}
