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

// Damage types (bits of CTakeDamageInfo's type and the player's m_bitsDamageType, sent to the
// client in the "Damage" message).
#define DMG_GENERIC 0
#define DMG_CRUSH (1 << 0)
#define DMG_BULLET (1 << 1)
#define DMG_SLASH (1 << 2)
#define DMG_BURN (1 << 3)
#define DMG_FALL (1 << 5)
#define DMG_BLAST (1 << 6)
#define DMG_SHOCK (1 << 8)
#define DMG_DROWN (1 << 14)
#define DMG_PARALYZE (1 << 15)
#define DMG_NERVEGAS (1 << 16)
#define DMG_POISON (1 << 17)
#define DMG_RADIATION (1 << 18)
#define DMG_DROWNRECOVER (1 << 19)
#define DMG_ACID (1 << 20)
#define DMG_SLOWBURN (1 << 21)

// Suit device bits (the player's m_bitsActiveDevices, networked to its own client).
#define bits_SUIT_DEVICE_SPRINT 0x00000001
#define bits_SUIT_DEVICE_FLASHLIGHT 0x00000002
#define bits_SUIT_DEVICE_BREATHER 0x00000004

// Life states.
#define LIFE_ALIVE 0
#define LIFE_DYING 1
#define LIFE_DEAD 2

#define MAX_PLAYER_NAME_LENGTH 32
