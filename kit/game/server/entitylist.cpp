/*
 * Keeps entities in an array indexed by edict and checks handles against a serial number per slot.
 * AddEntity links entity, edict and slot; RemoveEntity, called from the entity's destructor,
 * undoes those links. Searches walk the slots in ascending order through NextEnt.
 */
#include "entitylist.h"

#include <strings.h>

#include "eiface.h"
#include "entityfactory.h"

CGlobalEntityList gEntList;

bool CGlobalEntityList::AddEntity(CBaseEntity* entity, int forceIndex) {
  edict_t* edict = engine->CreateEdict(forceIndex);
  // Nothing has been changed yet, so a failed entity keeps its default handle and RemoveEntity
  // later ignores it.
  if (!edict) return false;
  const int index = engine->IndexOfEdict(edict);
  edict->m_pUnk = entity;
  edict->m_pNetworkable = entity->NetworkProp();
  entity->NetworkProp()->AttachEdict(edict);
  m_pEntities[index] = entity;
  // The serial rises on each use of a slot and is not reset on removal. If slot 5 is filled twice,
  // its handles are (5,1) and (5,2), and the first no longer resolves.
  entity->SetRefEHandle(CBaseHandle(index, ++m_Serials[index]));
  edict->m_NetworkSerialNumber = m_Serials[index];
  ++m_nCount;
  return true;
}

void CGlobalEntityList::RemoveEntity(CBaseEntity* entity) {
  const CBaseHandle& handle = entity->GetRefEHandle();
  if (!handle.IsValid()) return;
  // Copied now because `handle` refers to the entity's own member, which is reset below.
  const int index = handle.GetEntryIndex();
  if (m_pEntities[index] != entity) return;
  m_pEntities[index] = nullptr;
  --m_nCount;
  edict_t* edict = entity->edict();
  entity->NetworkProp()->AttachEdict(nullptr);
  entity->SetRefEHandle(CBaseHandle());
  if (edict) engine->RemoveEdict(edict);
}

CBaseEntity* CGlobalEntityList::GetEntityByIndex(int index) const {
  return index >= 0 && index < MAX_EDICTS ? m_pEntities[index] : nullptr;
}

CBaseEntity* CGlobalEntityList::LookupEntity(const CBaseHandle& handle) const {
  CBaseEntity* entity = GetEntityByIndex(handle.GetEntryIndex());
  return entity && entity->GetRefEHandle().GetSerialNumber() == handle.GetSerialNumber() ? entity : nullptr;
}

CBaseEntity* CGlobalEntityList::NextEnt(CBaseEntity* current) const {
  // The position comes from the current entity's handle, which removal resets; a loop that removes
  // entities must fetch the next one first.
  int index = current ? current->GetRefEHandle().GetEntryIndex() + 1 : 0;
  for (; index < MAX_EDICTS; ++index) {
    if (m_pEntities[index]) return m_pEntities[index];
  }
  return nullptr;
}

CBaseEntity* CGlobalEntityList::FindEntityByClassname(CBaseEntity* start, const char* className) const {
  for (CBaseEntity* e = NextEnt(start); e; e = NextEnt(e)) {
    if (e->ClassMatches(className)) return e;
  }
  return nullptr;
}

CBaseEntity* CGlobalEntityList::FindEntityByName(CBaseEntity* start, const char* name) const {
  for (CBaseEntity* e = NextEnt(start); e; e = NextEnt(e)) {
    if (strcasecmp(e->GetEntityName(), name) == 0) return e;
  }
  return nullptr;
}

// Starts over from the first slot after each removal, so it holds no pointer to a removed entity.
// It ends because destruction empties the slot.
void CGlobalEntityList::Clear() {
  while (CBaseEntity* e = NextEnt(nullptr)) UTIL_Remove(e);
}
