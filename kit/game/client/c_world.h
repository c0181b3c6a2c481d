// C_World: the client's world entity, at entity number 0. Until the world is networked the
// client makes its own at level start, so the predicted player has the same ground as the
// server's.
#pragma once

#include "c_baseentity.h"

class C_World : public C_BaseEntity {};

// Makes the world entity unless there is one; false (after a warning) when there is no memory.
bool CreateClientWorld();
