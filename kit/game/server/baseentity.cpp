/*
 * Carries an entity from creation to release. CompleteCreation stores the interned class name and
 * enters the entity list; UTIL_Remove uses that name to find the factory, whose release ends in
 * the network property's Release. The destructor run there leaves the list before the engine gets
 * the memory back.
 */
#include "baseentity.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "eiface.h"
#include "entityfactory.h"
#include "entitylist.h"
#include "tier0/dbg.h"

IHandleEntity* CServerNetworkProperty::GetEntityHandle() { return m_pOuter; }

ServerClass* CServerNetworkProperty::GetServerClass() {
  // A null answer is not kept, so an entity without a network class is asked again on each call.
  if (!m_pServerClass) m_pServerClass = m_pOuter->ServerNetworkClass();
  return m_pServerClass;
}

// Send tables read the entity from its most derived class's start, which is CBaseEntity's.
const void* CServerNetworkProperty::GetDataTableBasePtr() { return m_pOuter; }

const char* CServerNetworkProperty::GetClassName() const { return m_pOuter->GetClassname(); }

int CServerNetworkProperty::entindex() const { return m_pEdict ? engine->IndexOfEdict(m_pEdict) : -1; }

void CServerNetworkProperty::Release() {
  CBaseEntity* entity = m_pOuter;
  // Taken before the destructor runs, while the dynamic type is intact: the cast yields the start
  // of the whole object. This property is a member of the entity and dies with it, hence the
  // locals.
  void* mem = dynamic_cast<void*>(entity);
  entity->~CBaseEntity();
  engine->FreeEntPrivateData(mem);
}

CBaseEntity::CBaseEntity() = default;

CBaseEntity::~CBaseEntity() { gEntList.RemoveEntity(this); }

bool CBaseEntity::AcceptInput(const char* inputName, CBaseEntity*, CBaseEntity*, const char*) {
  Warning("%s: unhandled input \"%s\"\n", GetDebugName(), inputName);
  return false;
}

bool CBaseEntity::KeyValue(const char* key, const char* value) {
  if (strcasecmp(key, "targetname") == 0) {
    SetName(value);
    return true;
  }
  if (strcasecmp(key, "origin") == 0) {
    Vector origin;
    char tail = 0;
    // The trailing %c catches leftovers: "1 2 3" converts 3 items, "1 2 3 x" 4 and "1 2" only 2.
    // %f also reads "nan" and "inf", which isfinite rejects.
    if (sscanf(value, "%f %f %f %c", &origin.x, &origin.y, &origin.z, &tail) != 3 ||
        !(std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z))) {
      return false;
    }
    SetAbsOrigin(origin);
    return true;
  }
  return false;
}

bool CBaseEntity::CompleteCreation(const char* className) {
  m_iClassname = AllocPooledString(className);
  return gEntList.AddEntity(this);
}

bool CBaseEntity::ClassMatches(const char* name) const { return strcasecmp(m_iClassname, name) == 0; }

void CBaseEntity::SetName(const char* name) { m_iName = AllocPooledString(name); }

void CBaseEntity::AddEffectFlags(int bits) { m_fEffects = m_fEffects | bits; }

void CBaseEntity::RemoveEffectFlags(int bits) { m_fEffects = m_fEffects & ~bits; }

const Vector& CBaseEntity::GetAbsVelocity() {
  if (m_iEFlags & EFL_DIRTY_ABSVELOCITY) RecomputeAbsVelocity();
  return m_vecAbsVelocity;
}

void CBaseEntity::RecomputeAbsVelocity() {
  m_iEFlags &= ~EFL_DIRTY_ABSVELOCITY;
  // The parent brings its own value up to date first, so a dirty chain resolves upwards. Own
  // (10,0,0) under a parent at (100,0,0) gives (110,0,0).
  m_vecAbsVelocity = m_pMoveParent ? m_vecVelocity + m_pMoveParent->GetAbsVelocity() : m_vecVelocity;
}

void UTIL_Remove(CBaseEntity* entity) {
  if (!entity) return;
  IEntityFactory* factory = EntityFactoryDictionary()->FindFactory(entity->GetClassname());
  if (factory) {
    factory->FreeEntity(entity->NetworkProp());
  } else {
    entity->NetworkProp()->Release();
  }
}

const char* AllocPooledString(const char* text) {
  // Lives until the module unloads; every entity is gone by then.
  static std::set<std::string> pool;
  // Set nodes never move, so the pointer survives later insertions; equal strings share one
  // pointer.
  return pool.insert(text ? text : "").first->c_str();
}

IHandleEntity* CBaseHandle::Get() const { return gEntList.LookupEntity(*this); }
