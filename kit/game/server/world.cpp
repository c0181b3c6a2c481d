// The world entity, always at edict 0.
#include "entityfactory.h"

class CWorld : public CBaseEntity {};

LINK_ENTITY_TO_CLASS(worldspawn, CWorld);
