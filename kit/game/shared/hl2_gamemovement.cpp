/*
 * Creates the module's movement object and publishes it through the interface pointer.
 */
#include "hl2_gamemovement.h"

namespace {

CHL2GameMovement g_GameMovement;

}  // namespace

IGameMovement* g_pGameMovement = &g_GameMovement;
