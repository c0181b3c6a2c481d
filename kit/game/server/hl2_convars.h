// The console variables that the player's suit, sprint and flashlight code and the game rules
// read.
#pragma once

#include "tier1/convar.h"

extern ConVar sv_cheats;
extern ConVar skill;
extern ConVar hl2_episodic;
extern ConVar sv_infinite_aux_power;
extern ConVar sv_stickysprint;
extern ConVar hl2_normspeed;
extern ConVar hl2_walkspeed;
extern ConVar hl2_darkness_flashlight_factor;
