// Saved games: each saved class describes its saved fields in a table (name, offset, type), and
// the kit writes and reads those tables. A restore reads every field into a scratch copy and
// checks it before it writes anything, so a saved game is applied whole or not at all.
#pragma once

#include <cstdint>

#include "dt_common.h"

class bf_read;
class bf_write;
class CNetworkStateOwner;

enum class FieldType : uint8_t {
  Float = 1,
  Int = 2,
  Bool = 3,
  Vector = 4,
  Time = 5,  // engine current time in seconds, a float; the player's clock (tick base) is saved too
  Byte = 6,  // an unsigned char (the life state)
};

// The values that a saved field can hold in play, beyond what its type allows; a restore
// refuses any other.
struct FieldLimits {
  const char* allowed;  // what it may hold, for the warning: "0 to 100"
  bool (*accepts)(double value);
};

struct typedescription_t {
  const char* fieldName;
  int offset;
  FieldType type;
  bool networked;                       // a CNetworkVar of the type: restored through GetForModify
  const FieldLimits* limits = nullptr;  // none: every value of the type
};

// A class's saved fields; the base class's map is saved ahead of them.
struct datamap_t {
  const char* dataClassName;
  const typedescription_t* dataDesc;
  int dataNumFields;
  const datamap_t* baseMap;
};

#define DEFINE_FIELD(className, member, type) \
  { #member, NETVAR_OFFSET(className, member), type, false }
#define DEFINE_NETWORKED_FIELD(className, member, type) \
  { #member, NETVAR_OFFSET(className, member), type, true }
#define DEFINE_LIMITED_FIELD(className, member, type, limits) \
  { #member, NETVAR_OFFSET(className, member), type, false, &(limits) }
#define DEFINE_LIMITED_NETWORKED_FIELD(className, member, type, limits) \
  { #member, NETVAR_OFFSET(className, member), type, true, &(limits) }

// One saved object: its fields as its map describes them, and whom to tell that it changed.
struct SaveBlock {
  const datamap_t* map;
  void* base;
  CNetworkStateOwner* owner;
};

// Writes the blocks; false when the buffer overflowed, or (after a warning naming the field)
// when a float is not finite. What a false leaves in `out` is no saved game: nothing may keep it.
bool SaveBlocks(const SaveBlock* blocks, int numBlocks, bf_write& out);
// Reads the blocks back. False (after a warning saying what does not fit) when the data does
// not match the maps field for field, does not end with the last block, or holds a float that
// is not finite or a value outside its field's limits; nothing is written then. On success
// each networked field is written without notification and `entity` is told once that it
// changed, when anything networked did.
bool RestoreBlocks(const SaveBlock* blocks, int numBlocks, bf_read& in, CNetworkStateOwner* entity);

// The local player's saved game (player_save.cpp).
bool SavePlayerGame(bf_write& out);
bool RestorePlayerGame(bf_read& in);
