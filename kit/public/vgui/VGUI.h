// Basic types of the panel system.
#pragma once

namespace vgui {

// A font, as the surface knows it; 0 is no font.
using HFont = unsigned long;
constexpr HFont INVALID_FONT = 0;

// How printed text is drawn; 0 is the surface's default.
enum FontDrawType_t { FONT_DRAW_DEFAULT = 0 };

}  // namespace vgui
