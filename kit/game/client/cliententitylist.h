// The client's entity list: client entities by entity number, with the server's serials.
#pragma once

#include "c_baseentity.h"

#define MAX_CLIENT_EDICTS 2048

class CClientEntityList {
 public:
  // Enters the entity at the number with the serial; false when the number is out of range.
  bool AddNetworkableEntity(C_BaseEntity* entity, int entnum, int serialNum);
  void RemoveEntity(C_BaseEntity* entity);

  C_BaseEntity* GetBaseEntity(int entnum) const;
  C_BaseEntity* LookupEntity(const CBaseHandle& handle) const;
  int GetSerialNumber(int entnum) const;
  int NumberOfEntities() const { return m_nCount; }
  int GetHighestEntityIndex() const;
  void Clear();

 private:
  C_BaseEntity* m_pEntities[MAX_CLIENT_EDICTS] = {};
  int m_Serials[MAX_CLIENT_EDICTS] = {};
  int m_nCount = 0;
};

CClientEntityList& ClientEntityList();
