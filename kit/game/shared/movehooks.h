// The few things the shared movement code asks of the module it is built into. Each side
// defines them (server: movehooks.cpp, client: c_movehooks.cpp), and baseplayer_shared.h gives
// the side's player class; everything else in the movement code is the same in both builds.
#pragma once

#ifdef CLIENT_DLL
class C_BaseEntity;
class C_BasePlayer;
using CBaseEntity = C_BaseEntity;
using CBasePlayer = C_BasePlayer;
#else
class CBaseEntity;
class CBasePlayer;
#endif

// The engine's paused query ("VEngineServer021" on the server, "VEngineClient014" on the client).
bool MovementIsPaused();

// The entity that stands for the world in traces (the player's ground entity on the floor).
CBaseEntity* MovementWorldEntity();
