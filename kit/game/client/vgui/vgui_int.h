// The engine's panel-system interfaces, obtained when the client connects to the engine.
#pragma once

#include "vgui/ILocalize.h"
#include "vgui/ISurface.h"

extern vgui::ISurface* g_pVGuiSurface;
extern vgui::ILocalize* g_pVGuiLocalize;
