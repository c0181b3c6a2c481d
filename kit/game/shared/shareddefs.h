// Constants shared by the server and client game code.
#pragma once

// Entity effects bits (m_fEffects).
#define EF_BONEMERGE 0x001
#define EF_BRIGHTLIGHT 0x002
#define EF_DIMLIGHT 0x004  // the player's flashlight is lit
#define EF_NODRAW 0x020

// Engine-side entity flags (m_iEFlags).
#define EFL_DIRTY_ABSTRANSFORM 0x0800
#define EFL_DIRTY_ABSVELOCITY 0x1000

// Movement types (m_MoveType).
enum MoveType_t {
  MOVETYPE_NONE = 0,
  MOVETYPE_ISOMETRIC,
  MOVETYPE_WALK,
  MOVETYPE_STEP,
  MOVETYPE_FLY,
  MOVETYPE_FLYGRAVITY,
  MOVETYPE_VPHYSICS,
  MOVETYPE_PUSH,
  MOVETYPE_NOCLIP,
  MOVETYPE_LADDER,
  MOVETYPE_OBSERVER,
};

// Life states.
#define LIFE_ALIVE 0
#define LIFE_DYING 1
#define LIFE_DEAD 2

#define MAX_PLAYER_NAME_LENGTH 32
