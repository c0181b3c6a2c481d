// Console commands that make, fire at and hurt entities.
#include <strings.h>

#include <cmath>

#include "entityfactory.h"
#include "entitylist.h"
#include "gamerules.h"
#include "hl2_convars.h"
#include "items.h"
#include "player.h"
#include "takedamageinfo.h"
#include "tier0/dbg.h"
#include "tier1/ccommand.h"
#include "tier1/convar.h"

namespace {

// The new entity, or null after saying why there is none.
CBaseEntity* CreateNamedEntity(const char* command, const char* className) {
  if (!EntityFactoryDictionary()->FindFactory(className)) {
    Msg("%s: unknown entity class \"%s\"\n", command, className);
    return nullptr;
  }
  CreateFailure why = CreateFailure::None;
  CBaseEntity* entity = CreateEntityByName(className, &why);
  if (why == CreateFailure::NoEdict) {
    Msg("%s: no free edict for a new \"%s\"; nothing was created\n", command, className);
  } else if (!entity) {
    Msg("%s: no memory for a new \"%s\"\n", command, className);
  }
  return entity;
}

// give <class name>: makes the entity at the player's feet and hands it over when it is an item.
void CC_Give(const CCommand& args) {
  CBasePlayer* player = UTIL_GetLocalPlayer();
  if (args.ArgC() < 2 || !player) {
    Msg("give <class name>: gives the player an entity\n");
    return;
  }
  CBaseEntity* entity = CreateNamedEntity("give", args[1]);
  if (!entity) return;
  entity->SetAbsOrigin(player->GetAbsOrigin());
  entity->Spawn();
  auto* item = dynamic_cast<CItem*>(entity);
  if (item && item->GiveTo(player)) UTIL_Remove(item);
}

// ent_create <class name> [key value]...: makes the entity 64 units in front of the player
// unless the keys give its origin.
void CC_EntCreate(const CCommand& args) {
  CBasePlayer* player = UTIL_GetLocalPlayer();
  if (args.ArgC() < 2 || !player || args.ArgC() % 2 != 0) {
    Msg("ent_create <class name> [key value]...: creates an entity\n");
    return;
  }
  CBaseEntity* entity = CreateNamedEntity("ent_create", args[1]);
  if (!entity) return;
  const float yaw = player->m_angEyeAngles.y * static_cast<float>(M_PI / 180.0);
  entity->SetAbsOrigin(player->GetAbsOrigin() + Vector(std::cos(yaw), std::sin(yaw), 0.0f) * 64.0f);
  for (int i = 2; i + 1 < args.ArgC(); i += 2) {
    if (!entity->KeyValue(args[i], args[i + 1])) {
      Msg("ent_create: %s does not take \"%s\" \"%s\"\n", args[1], args[i], args[i + 1]);
    }
  }
  entity->Spawn();
  Msg("Created %s (entity %d)\n", args[1], entity->entindex());
}

// ent_fire <target> <input> [value]: the target is "!player", an entity name or a class name.
void CC_EntFire(const CCommand& args) {
  CBasePlayer* player = UTIL_GetLocalPlayer();
  if (args.ArgC() < 3) {
    Msg("ent_fire <target> <input> [value]: sends an input to entities\n");
    return;
  }
  const char* target = args[1];
  int fired = 0;
  if (strcasecmp(target, "!player") == 0) {
    if (player) {
      player->AcceptInput(args[2], player, player, args[3]);
      ++fired;
    }
  } else {
    for (CBaseEntity* entity = gEntList.NextEnt(nullptr); entity; entity = gEntList.NextEnt(entity)) {
      const char* name = entity->GetEntityName();
      if ((name[0] && strcasecmp(name, target) == 0) || entity->ClassMatches(target)) {
        entity->AcceptInput(args[2], player, player, args[3]);
        ++fired;
      }
    }
  }
  if (fired == 0) Msg("ent_fire: no entity \"%s\"\n", target);
}

// hurtme <amount>: damages the player (a cheat).
void CC_HurtMe(const CCommand& args) {
  CBasePlayer* player = UTIL_GetLocalPlayer();
  if (sv_cheats.GetInt() == 0) {
    Msg("hurtme: needs sv_cheats 1\n");
    return;
  }
  float amount = 0.0f;
  if (args.ArgC() < 2 || !ParseConVarValue(args[1], &amount) || amount < 0.0f) {
    Msg("hurtme <amount>: amount must be a number of 0 or more\n");
    return;
  }
  if (!player) return;
  CTakeDamageInfo info;
  info.m_flDamage = amount;
  info.m_bitsDamageType = DMG_GENERIC;
  info.m_vecDamagePosition = player->GetAbsOrigin();
  info.m_pAttacker = player;
  player->OnTakeDamage(info);
}

ConCommand give("give", CC_Give, "give <class name>: gives the player an entity");
ConCommand ent_create("ent_create", CC_EntCreate, "ent_create <class name> [key value]...: creates an entity");
ConCommand ent_fire("ent_fire", CC_EntFire, "ent_fire <target> <input> [value]: sends an input to entities");
ConCommand hurtme("hurtme", CC_HurtMe, "hurtme <amount>: damages the player", FCVAR_CHEAT);

}  // namespace
