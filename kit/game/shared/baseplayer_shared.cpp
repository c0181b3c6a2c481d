// Player code compiled into both modules.
#include "tier1/convar.h"

ConVar sv_suppress_viewpunch("sv_suppress_viewpunch", "0", FCVAR_REPLICATED | FCVAR_CHEAT, "");
