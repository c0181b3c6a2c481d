// The saved fields of the player's classes and the player's saved game. Entities other than
// the player are not saved.
#include <iterator>

#include "hl2_player.h"
#include "saverestore.h"
#include "suitdevice.h"
#include "tier0/dbg.h"
#include "tier1/bitbuf.h"

namespace {

// What the player's fields hold in play; a saved game with anything else was not written by
// this game and is refused.
const FieldLimits kHealthLimits = {"0 or more", [](double v) { return v >= 0.0; }};
// The value between alive and dead is refused: Event_Killed goes straight from LIFE_ALIVE to
// LIFE_DEAD.
const FieldLimits kLifeStateLimits = {"0 (alive) or 2 (dead)",
                                      [](double v) { return v == LIFE_ALIVE || v == LIFE_DEAD; }};
// Both ends are valid: Spawn sets 100 and DrainSuitPower stops at 0.
const FieldLimits kSuitPowerLimits = {"0 to 100", [](double v) { return v >= 0.0 && v <= 100.0; }};
// Exactly -1 is accepted as the marker, so -0.5 is refused.
const FieldLimits kFlashBatteryLimits = {"0 to 100, or -1 when the suit powers the flashlight",
                                         [](double v) { return (v >= 0.0 && v <= 100.0) || v == -1.0; }};
// The mask leaves just the foreign bits: 5 has both known bits and gives 0, while 2 stays 2 and is
// refused.
const FieldLimits kActiveDevicesLimits = {
    "only the bits 1 (sprint) and 4 (breather)",
    [](double v) { return (static_cast<int32_t>(v) & ~(bits_SUIT_DEVICE_SPRINT | bits_SUIT_DEVICE_BREATHER)) == 0; }};

// The order of the entries is their order in the saved data. RestoreBlocks compares count, names
// and types, so adding, renaming or moving an entry makes earlier saves unreadable.
const typedescription_t kBaseEntityFields[] = {
    DEFINE_NETWORKED_FIELD(CBaseEntity, m_fEffects, FieldType::Int),
    DEFINE_LIMITED_NETWORKED_FIELD(CBaseEntity, m_iHealth, FieldType::Int, kHealthLimits),
    DEFINE_LIMITED_FIELD(CBaseEntity, m_lifeState, FieldType::Byte, kLifeStateLimits),
    DEFINE_FIELD(CBaseEntity, m_takedamage, FieldType::Int),
    DEFINE_FIELD(CBaseEntity, m_vecAbsOrigin, FieldType::Vector),
    DEFINE_FIELD(CBaseEntity, m_vecVelocity, FieldType::Vector),
    DEFINE_FIELD(CBaseEntity, m_vecAbsVelocity, FieldType::Vector),
};
const datamap_t kBaseEntityMap = {"CBaseEntity", kBaseEntityFields, std::size(kBaseEntityFields), nullptr};

// RunCommand computes curtime from m_nTickBase, so saving it keeps the player's clock in step with
// a stored time such as m_flTimeAllSuitDevicesOff.
const typedescription_t kBasePlayerFields[] = {
    DEFINE_FIELD(CBasePlayer, m_nTickBase, FieldType::Int),
    DEFINE_FIELD(CBasePlayer, m_flMaxspeed, FieldType::Float),
};
const datamap_t kBasePlayerMap = {"CBasePlayer", kBasePlayerFields, std::size(kBasePlayerFields), &kBaseEntityMap};

// The sprint's button state and the under-water state are saved with the devices they keep
// active, so that the next command ends them as it would have without the save.
const typedescription_t kHL2PlayerFields[] = {
    DEFINE_FIELD(CHL2_Player, m_bFlashlightDisabled, FieldType::Bool),
    DEFINE_FIELD(CHL2_Player, m_flSuitPowerLoad, FieldType::Float),
    DEFINE_FIELD(CHL2_Player, m_flTimeAllSuitDevicesOff, FieldType::Time),
    DEFINE_NETWORKED_FIELD(CHL2_Player, m_fIsSprinting, FieldType::Bool),
    DEFINE_FIELD(CHL2_Player, m_bIsAutoSprinting, FieldType::Bool),
    DEFINE_FIELD(CHL2_Player, m_bSpeedButtonHeld, FieldType::Bool),
    DEFINE_FIELD(CHL2_Player, m_bPlayerUnderwater, FieldType::Bool),
    DEFINE_FIELD(CHL2_Player, m_flFlashlightPowerDrainScale, FieldType::Float),
    DEFINE_FIELD(CHL2_Player, m_flAdmireGlovesAnimTime, FieldType::Time),
};
// The base link chains this map to CBasePlayer and CBaseEntity, so one block carries 7, 2 and 9
// fields, 18 together.
const datamap_t kHL2PlayerMap = {"CHL2_Player", kHL2PlayerFields, std::size(kHL2PlayerFields), &kBasePlayerMap};

// The local data gets a map of its own, because its offsets count from the m_Local object and not
// from the player.
const typedescription_t kPlayerLocalFields[] = {
    DEFINE_NETWORKED_FIELD(CPlayerLocalData, m_bWearingSuit, FieldType::Bool),
    DEFINE_NETWORKED_FIELD(CPlayerLocalData, m_vecPunchAngle, FieldType::Vector),
    DEFINE_NETWORKED_FIELD(CPlayerLocalData, m_vecPunchAngleVel, FieldType::Vector),
};
const datamap_t kPlayerLocalMap = {"CPlayerLocalData", kPlayerLocalFields, std::size(kPlayerLocalFields), nullptr};

const typedescription_t kHL2LocalFields[] = {
    DEFINE_LIMITED_NETWORKED_FIELD(CHL2PlayerLocalData, m_flSuitPower, FieldType::Float, kSuitPowerLimits),
    DEFINE_LIMITED_NETWORKED_FIELD(CHL2PlayerLocalData, m_bitsActiveDevices, FieldType::Int, kActiveDevicesLimits),
    DEFINE_LIMITED_NETWORKED_FIELD(CHL2PlayerLocalData, m_flFlashBattery, FieldType::Float, kFlashBatteryLimits),
    DEFINE_NETWORKED_FIELD(CHL2PlayerLocalData, m_bDisplayReticle, FieldType::Bool),
};
const datamap_t kHL2LocalMap = {"CHL2PlayerLocalData", kHL2LocalFields, std::size(kHL2LocalFields), nullptr};

// Has to equal the number of entries PlayerBlocks fills, since both the save and the restore walk
// this many.
constexpr int kPlayerBlocks = 3;

// The cast gives null both when there is no player and when the player is of another class, so
// callers need a single test. The operation is the verb that ends the warning.
CHL2_Player* SavedPlayer(const char* operation) {
  auto* player = dynamic_cast<CHL2_Player*>(UTIL_GetLocalPlayer());
  if (!player) Warning("Saved game: there is no player to %s\n", operation);
  return player;
}

// Saving and restoring share this function, which keeps the block order the same on both sides.
// The address in an entry must be an object of the class its map describes, as the field offsets
// are added to it.
void PlayerBlocks(CHL2_Player* player, SaveBlock (&blocks)[kPlayerBlocks]) {
  blocks[0] = {&kHL2PlayerMap, player, player};
  blocks[1] = {&kPlayerLocalMap, &player->m_Local, &player->m_Local};
  blocks[2] = {&kHL2LocalMap, &player->m_HL2Local, &player->m_HL2Local};
}

}  // namespace

bool SavePlayerGame(bf_write& out) {
  CHL2_Player* player = SavedPlayer("save");
  if (!player) return false;
  player->GetAbsVelocity();  // brings a stale absolute velocity up to date before it is written
  SaveBlock blocks[kPlayerBlocks];
  PlayerBlocks(player, blocks);
  if (!SaveBlocks(blocks, kPlayerBlocks, out)) {
    // SaveBlocks has already warned when a value was not finite, so a message is added here just
    // for a full buffer.
    if (out.IsOverflowed())
      Warning("Saved game: the player's data does not fit in %d bytes\n", out.GetMaxNumBits() / 8);
    return false;
  }
  return true;
}

bool RestorePlayerGame(bf_read& in) {
  CHL2_Player* player = SavedPlayer("restore");
  if (!player) return false;
  SaveBlock blocks[kPlayerBlocks];
  PlayerBlocks(player, blocks);
  // RestoreBlocks writes nothing until the whole input has passed its checks, so a refused save
  // leaves the player as it was. The player is passed again as the entity to notify of networked
  // changes.
  return RestoreBlocks(blocks, kPlayerBlocks, in, player);
}
