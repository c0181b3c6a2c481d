// Console commands that make an entity by its class name near the player: `give` at the
// player's position, `ent_create` in front of the player.
#include <cmath>

#include "entityfactory.h"
#include "player.h"
#include "tier0/dbg.h"
#include "tier1/ccommand.h"
#include "tier1/convar.h"

namespace {

// How far in front of the player `ent_create` places an entity.
constexpr float kCreateDistance = 64.0f;

// Makes and spawns the named entity at the position; null after saying why.
CBaseEntity* CreateAndSpawn(const char* command, const char* className, const Vector& origin) {
  if (!EntityFactoryDictionary()->FindFactory(className)) {
    Warning("%s: unknown entity class \"%s\"\n", command, className);
    return nullptr;
  }
  CBaseEntity* entity = CreateEntityByName(className);
  if (!entity) {
    Warning("%s: could not create \"%s\"\n", command, className);
    return nullptr;
  }
  entity->SetAbsOrigin(origin);
  entity->Spawn();
  return entity;
}

// The player for the command, or null after saying why.
CBasePlayer* CommandPlayer(const CCommand& args) {
  if (args.ArgC() < 2) {
    Warning("Usage: %s <entity class name>\n", args[0]);
    return nullptr;
  }
  CBasePlayer* player = UTIL_GetLocalPlayer();
  if (!player) Warning("%s: there is no player\n", args[0]);
  return player;
}

void CC_Give(const CCommand& args) {
  CBasePlayer* player = CommandPlayer(args);
  if (!player) return;
  if (CBaseEntity* entity = CreateAndSpawn("give", args[1], player->GetAbsOrigin())) entity->OnGivenToPlayer(player);
}

void CC_EntCreate(const CCommand& args) {
  CBasePlayer* player = CommandPlayer(args);
  if (!player) return;
  const float yaw = player->m_angEyeAngles.y * (static_cast<float>(M_PI) / 180.0f);
  const Vector forward(std::cos(yaw), std::sin(yaw), 0.0f);
  CreateAndSpawn("ent_create", args[1], player->GetAbsOrigin() + forward * kCreateDistance);
}

ConCommand give("give", CC_Give, "Give the player an entity by its class name, at the player's position.");
ConCommand ent_create("ent_create", CC_EntCreate, "Create an entity by its class name in front of the player.");

}  // namespace
