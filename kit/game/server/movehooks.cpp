// The server's answers to the shared movement code (movehooks.h).
#include "movehooks.h"

#include "eiface.h"
#include "entitylist.h"

extern IVEngineServer* engine;

bool MovementIsPaused() { return engine->IsPaused(); }

// The world entity is always at edict 0.
CBaseEntity* MovementWorldEntity() { return gEntList.GetEntityByIndex(0); }
