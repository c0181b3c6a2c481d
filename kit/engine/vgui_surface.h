// The engine's drawing surface stand-in: it draws nothing and records each call of a client
// frame, so that tests and the trace can read back what the HUD drew.
#pragma once

#include <vector>

#include "vgui/ISurface.h"

struct SurfaceCall {
  enum Kind { ALPHA_MULTIPLIER, SET_COLOR, FILLED_RECT, SET_TEXT_FONT, SET_TEXT_COLOR, SET_TEXT_POS, PRINT_TEXT };
  static constexpr int MAX_TEXT = 32;

  Kind kind;
  Color color;                  // SET_COLOR, SET_TEXT_COLOR
  int x0 = 0, y0 = 0;           // FILLED_RECT, SET_TEXT_POS
  int x1 = 0, y1 = 0;           // FILLED_RECT
  vgui::HFont font = 0;         // SET_TEXT_FONT
  float alpha = 1.0f;           // ALPHA_MULTIPLIER
  wchar_t text[MAX_TEXT] = {};  // PRINT_TEXT: the first MAX_TEXT - 1 characters
  int textLen = 0;              // PRINT_TEXT: the length as given
  int drawType = 0;             // PRINT_TEXT
};

class CVGuiSurface final : public vgui::ISurface {
 public:
  CVGuiSurface();

  // The engine starts each client frame with an empty record.
  void BeginFrame() { m_Calls.clear(); }
  const std::vector<SurfaceCall>& Calls() const { return m_Calls; }

  void DrawSetAlphaMultiplier(float alpha) override;
  void DrawSetColor(Color color) override;
  void DrawFilledRect(int x0, int y0, int x1, int y1) override;
  void DrawSetTextFont(vgui::HFont font) override;
  void DrawSetTextColor(Color color) override;
  void DrawSetTextPos(int x, int y) override;
  void DrawPrintText(const wchar_t* text, int textLen, vgui::FontDrawType_t drawType) override;

 private:
  SurfaceCall& Add(SurfaceCall::Kind kind);

  std::vector<SurfaceCall> m_Calls;
};

CVGuiSurface& EngineSurface();
