/*
 * Holds client entities in a table indexed by entity number, and gives each one a handle made of
 * that number and its serial. Handles are resolved through the table and only when the serials
 * agree, so a handle kept after its slot was reused yields null. The engine looks into the same
 * table through the interface object at the end.
 */
#include "cliententitylist.h"

#include "icliententitylist.h"
#include "tier1/interface.h"

bool CClientEntityList::AddNetworkableEntity(C_BaseEntity* entity, int entnum, int serialNum) {
  if (entnum < 0 || entnum >= MAX_CLIENT_EDICTS) return false;
  // Another entity in the slot is taken off the list but not released here. Its removal lowers the
  // count and the next line raises it again; entering the same entity twice only renews the
  // serial.
  if (m_pEntities[entnum] && m_pEntities[entnum] != entity) RemoveEntity(m_pEntities[entnum]);
  if (!m_pEntities[entnum]) ++m_nCount;
  m_pEntities[entnum] = entity;
  m_Serials[entnum] = serialNum;
  entity->SetRefEHandle(CBaseHandle(entnum, serialNum));
  return true;
}

void CClientEntityList::RemoveEntity(C_BaseEntity* entity) {
  const CBaseHandle& handle = entity->GetRefEHandle();
  if (!handle.IsValid()) return;
  const int index = handle.GetEntryIndex();
  // An entity that no longer owns the slot must not evict the one that does.
  if (m_pEntities[index] != entity) return;
  m_pEntities[index] = nullptr;
  --m_nCount;
  entity->SetRefEHandle(CBaseHandle());
}

C_BaseEntity* CClientEntityList::GetBaseEntity(int entnum) const {
  return entnum >= 0 && entnum < MAX_CLIENT_EDICTS ? m_pEntities[entnum] : nullptr;
}

C_BaseEntity* CClientEntityList::LookupEntity(const CBaseHandle& handle) const {
  C_BaseEntity* entity = GetBaseEntity(handle.GetEntryIndex());
  // A handle for entry 5 with serial 7 gives null once entry 5 holds an entity with serial 8.
  return entity && entity->GetRefEHandle().GetSerialNumber() == handle.GetSerialNumber() ? entity : nullptr;
}

int CClientEntityList::GetSerialNumber(int entnum) const {
  return entnum >= 0 && entnum < MAX_CLIENT_EDICTS ? m_Serials[entnum] : 0;
}

int CClientEntityList::GetHighestEntityIndex() const {
  for (int i = MAX_CLIENT_EDICTS - 1; i >= 0; --i) {
    if (m_pEntities[i]) return i;
  }
  // An empty list gives -1, so a loop up to and including this index does not run.
  return -1;
}

void CClientEntityList::Clear() {
  for (C_BaseEntity* entity : m_pEntities) {
    if (entity) entity->Release();
  }
}

CClientEntityList& ClientEntityList() {
  static CClientEntityList list;
  return list;
}

IHandleEntity* CBaseHandle::Get() const { return ClientEntityList().LookupEntity(*this); }

namespace {

// The engine's view of the list.
class CClientEntityListInterface final : public IClientEntityList {
 public:
  IClientNetworkable* GetClientNetworkable(int entnum) override { return ClientEntityList().GetBaseEntity(entnum); }
};

CClientEntityListInterface g_ClientEntityListInterface;

}  // namespace

EXPOSE_SINGLE_INTERFACE_GLOBALVAR(CClientEntityListInterface, IClientEntityList, VCLIENTENTITYLIST_INTERFACE_VERSION,
                                  g_ClientEntityListInterface);
