// The drawing surface of the panel system, offered by the engine as "VGUI_Surface030".
// Coordinates are in pixels of the panel being painted.
#pragma once

#include "Color.h"
#include "vgui/VGUI.h"

#define VGUI_SURFACE_INTERFACE_VERSION "VGUI_Surface030"

namespace vgui {

class ISurface {
 public:
  // Panels fade themselves and their children by scaling the alpha of what they draw.
  virtual void DrawSetAlphaMultiplier(float alpha) = 0;
  virtual void DrawSetColor(Color color) = 0;
  virtual void DrawFilledRect(int x0, int y0, int x1, int y1) = 0;
  virtual void DrawSetTextFont(HFont font) = 0;
  virtual void DrawSetTextColor(Color color) = 0;
  virtual void DrawSetTextPos(int x, int y) = 0;
  virtual void DrawPrintText(const wchar_t* text, int textLen, FontDrawType_t drawType = FONT_DRAW_DEFAULT) = 0;

 protected:
  ~ISurface() = default;
};

}  // namespace vgui
