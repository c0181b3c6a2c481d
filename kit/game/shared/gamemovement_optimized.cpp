// Registered in a translation unit of its own, linked after the game's shared code, so that
// the movement code's registrations keep their order: option_duck_method, the game's view-bob
// variables, then this one.
#include "tier1/convar.h"

ConVar sv_optimizedmovement("sv_optimizedmovement", "1", FCVAR_REPLICATED, "");
