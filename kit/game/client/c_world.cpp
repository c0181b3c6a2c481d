/*
 * Puts a client-made world entity at number 0 with serial 1, and leaves a world that is already
 * there untouched.
 */
#include "c_world.h"

#include <new>

#include "c_entityalloc.h"
#include "cliententitylist.h"
#include "tier0/dbg.h"

bool CreateClientWorld() {
  if (ClientEntityList().GetBaseEntity(0)) return true;
  void* mem = AllocateClientEntity(sizeof(C_World));
  if (!mem) {
    Warning("client: no memory for the world entity\n");
    return false;
  }
  auto* world = new (mem) C_World;
  world->SetupNetworkedEntity(0, 1);
  return true;
}
