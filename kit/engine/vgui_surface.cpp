/*
 * Turns each drawing call into one record appended to m_Calls, in call order. Color, font and text
 * position are records of their own, not merged into the rectangles and texts they affect, so a
 * reader must replay the sequence to know the state at a given call.
 */
#include "vgui_surface.h"

#include <cstddef>

namespace {
// More calls than a HUD frame makes; the record only grows past it on an unusual frame.
constexpr size_t kReservedCalls = 512;
}  // namespace

CVGuiSurface::CVGuiSurface() { m_Calls.reserve(kReservedCalls); }

// The reference is good only until the next Add, which may move the vector's storage.
SurfaceCall& CVGuiSurface::Add(SurfaceCall::Kind kind) {
  SurfaceCall& call = m_Calls.emplace_back();
  call.kind = kind;
  return call;
}

void CVGuiSurface::DrawSetAlphaMultiplier(float alpha) { Add(SurfaceCall::ALPHA_MULTIPLIER).alpha = alpha; }

void CVGuiSurface::DrawSetColor(Color color) { Add(SurfaceCall::SET_COLOR).color = color; }

void CVGuiSurface::DrawFilledRect(int x0, int y0, int x1, int y1) {
  SurfaceCall& call = Add(SurfaceCall::FILLED_RECT);
  call.x0 = x0;
  call.y0 = y0;
  call.x1 = x1;
  call.y1 = y1;
}

void CVGuiSurface::DrawSetTextFont(vgui::HFont font) { Add(SurfaceCall::SET_TEXT_FONT).font = font; }

void CVGuiSurface::DrawSetTextColor(Color color) { Add(SurfaceCall::SET_TEXT_COLOR).color = color; }

void CVGuiSurface::DrawSetTextPos(int x, int y) {
  SurfaceCall& call = Add(SurfaceCall::SET_TEXT_POS);
  call.x0 = x;
  call.y0 = y;
}

void CVGuiSurface::DrawPrintText(const wchar_t* text, int textLen, vgui::FontDrawType_t drawType) {
  SurfaceCall& call = Add(SurfaceCall::PRINT_TEXT);
  call.textLen = textLen;
  call.drawType = drawType;
  // Stops at 31 characters, so the zero-filled array stays terminated; a text of length 40 keeps
  // 31 characters but a textLen of 40.
  for (int i = 0; text && i < textLen && i < SurfaceCall::MAX_TEXT - 1 && text[i]; ++i) call.text[i] = text[i];
}

CVGuiSurface& EngineSurface() {
  static CVGuiSurface surface;
  return surface;
}
