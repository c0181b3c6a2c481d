/*
 * Defines the console variables shared through the header, with their defaults given as text.
 */
#include "hl2_convars.h"

ConVar sv_cheats("sv_cheats", "0", FCVAR_REPLICATED, "Allow cheats on server");
// The range in the help text is not enforced here; CGameRules::GetSkillLevel clamps the value when
// reading it.
ConVar skill("skill", "2", FCVAR_NONE, "Game skill level (1-3)");
ConVar hl2_episodic("hl2_episodic", "1", FCVAR_REPLICATED, "");
ConVar sv_infinite_aux_power("sv_infinite_aux_power", "0", FCVAR_CHEAT, "");
ConVar sv_stickysprint("sv_stickysprint", "0", FCVAR_NONE, "");
ConVar hl2_normspeed("hl2_normspeed", "190", FCVAR_NONE, "");
ConVar hl2_walkspeed("hl2_walkspeed", "150", FCVAR_NONE, "");
ConVar hl2_darkness_flashlight_factor("hl2_darkness_flashlight_factor", "1", FCVAR_NONE, "");
