// The server's entity list: every entity by its edict index, with serial numbers for handles.
#pragma once

#include "baseentity.h"
#include "edict.h"

class CGlobalEntityList {
 public:
  // Gives the entity an edict (the given index, or the first free one) and a handle.
  bool AddEntity(CBaseEntity* entity, int forceIndex = -1);
  void RemoveEntity(CBaseEntity* entity);

  CBaseEntity* GetEntityByIndex(int index) const;
  CBaseEntity* LookupEntity(const CBaseHandle& handle) const;
  // The next entity after `start` (null: from the beginning) whose class name matches, case
  // ignored; null at the end.
  CBaseEntity* FindEntityByClassname(CBaseEntity* start, const char* className) const;
  CBaseEntity* FindEntityByName(CBaseEntity* start, const char* name) const;
  CBaseEntity* NextEnt(CBaseEntity* current) const;
  int NumberOfEntities() const { return m_nCount; }

  // Removes every entity (level shutdown).
  void Clear();

 private:
  CBaseEntity* m_pEntities[MAX_EDICTS] = {};
  int m_Serials[MAX_EDICTS] = {};
  int m_nCount = 0;
};

extern CGlobalEntityList gEntList;
