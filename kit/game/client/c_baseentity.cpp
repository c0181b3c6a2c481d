/*
 * Ties a client entity's lifetime to the client entity list, and works out its class name and
 * absolute velocity on demand. SetupNetworkedEntity enters the entity in the list and the
 * destructor removes it, also when Release deletes it. Name and velocity are cached, the latter
 * until its dirty flag is set.
 */
#include "c_baseentity.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>

#include "classmap.h"
#include "cliententitylist.h"
#include "tier0/memalloc.h"

constinit datamap_t C_BaseEntity::m_PredMap = {nullptr, 0, "C_BaseEntity", nullptr, false, false, 0};

namespace {

// Class names live as long as the module.
const char* PooledName(const char* text) {
  // Set nodes do not move, so returned pointers stay good as names are added, and equal names
  // share one copy.
  static std::set<std::string> pool;
  return pool.insert(text).first->c_str();
}

const char* RunTimeTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  const char* name = PooledName(status == 0 && demangled ? demangled : type.name());
  // The demangled text comes from malloc; PooledName has copied it by now.
  free(demangled);
  return name;
}

}  // namespace

void C_BaseEntity::operator delete(void* mem) { g_pMemAlloc->Free(mem); }

C_BaseEntity::C_BaseEntity() = default;

C_BaseEntity::~C_BaseEntity() { ClientEntityList().RemoveEntity(this); }

bool C_BaseEntity::SetupNetworkedEntity(int entnum, int serialNum) {
  m_index = entnum;
  return ClientEntityList().AddNetworkableEntity(this, entnum, serialNum);
}

void C_BaseEntity::Release() { delete this; }

const char* C_BaseEntity::GetClassname() {
  if (!m_pszClassname) {
    // Virtual, so a derived class's own map supplies the name.
    const datamap_t* map = PredictionMap();
    const char* mapName = map ? GetClassMap().Lookup(map->dataClassName) : nullptr;
    m_pszClassname = mapName ? mapName : RunTimeTypeName(typeid(*this));
  }
  return m_pszClassname;
}

const Vector& C_BaseEntity::GetAbsVelocity() {
  RecomputeAbsVelocity();
  return m_vecAbsVelocity;
}

void C_BaseEntity::RecomputeAbsVelocity() {
  if (!(m_iEFlags & EFL_DIRTY_ABSVELOCITY)) return;
  m_iEFlags &= ~EFL_DIRTY_ABSVELOCITY;
  // The parent brings itself up to date first, and so on up the chain: a local velocity of 10 on a
  // parent moving at 5 gives 15 along that axis.
  m_vecAbsVelocity = m_pMoveParent ? m_vecVelocity + m_pMoveParent->GetAbsVelocity() : m_vecVelocity;
}
