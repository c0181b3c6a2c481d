// CHL2GameMovement: the movement object of this game. It takes every step from CGameMovement
// as it stands.
#pragma once

#include "gamemovement.h"

class CHL2GameMovement : public CGameMovement {};
