// The player class as the code compiled into both modules sees it: the server's CBasePlayer, or
// the client's C_BasePlayer under that name (movehooks.h). The module's definition (GAME_DLL or
// CLIENT_DLL) picks the side here, so the shared code names no side itself.
#pragma once

#include "movehooks.h"

#ifdef CLIENT_DLL
#include "c_baseplayer.h"
#else
#include "player.h"
#endif
