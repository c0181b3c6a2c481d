// The client's answers to the shared movement code (movehooks.h).
#include "cdll_int.h"
#include "cliententitylist.h"
#include "movehooks.h"

extern IVEngineClient* engine;

bool MovementIsPaused() { return engine->IsPaused(); }

CBaseEntity* MovementWorldEntity() { return ClientEntityList().GetBaseEntity(0); }
