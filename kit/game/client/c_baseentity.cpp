#include "c_baseentity.h"

#include "cliententitylist.h"
#include "tier0/memalloc.h"

C_BaseEntity::C_BaseEntity() = default;

C_BaseEntity::~C_BaseEntity() { ClientEntityList().RemoveEntity(this); }

bool C_BaseEntity::SetupNetworkedEntity(int entnum, int serialNum) {
  m_index = entnum;
  return ClientEntityList().AddNetworkableEntity(this, entnum, serialNum);
}

void C_BaseEntity::Release() {
  // Client entities live in memory from the engine's allocator (see c_entityalloc.h).
  void* mem = dynamic_cast<void*>(this);
  this->~C_BaseEntity();
  g_pMemAlloc->Free(mem);
}

const Vector& C_BaseEntity::GetAbsVelocity() {
  RecomputeAbsVelocity();
  return m_vecAbsVelocity;
}

void C_BaseEntity::SetAbsVelocity(const Vector& velocity) {
  m_vecAbsVelocity = velocity;
  m_vecVelocity = m_pMoveParent ? velocity - m_pMoveParent->GetAbsVelocity() : velocity;
  m_iEFlags &= ~EFL_DIRTY_ABSVELOCITY;
}

void C_BaseEntity::SetLocalVelocity(const Vector& velocity) {
  m_vecVelocity = velocity;
  m_iEFlags |= EFL_DIRTY_ABSVELOCITY;
}

void C_BaseEntity::RecomputeAbsVelocity() {
  if (!(m_iEFlags & EFL_DIRTY_ABSVELOCITY)) return;
  m_iEFlags &= ~EFL_DIRTY_ABSVELOCITY;
  m_vecAbsVelocity = m_pMoveParent ? m_vecVelocity + m_pMoveParent->GetAbsVelocity() : m_vecVelocity;
}

void C_BaseEntity::SetMoveParent(C_BaseEntity* parent) {
  m_pMoveParent = parent;
  m_iEFlags |= EFL_DIRTY_ABSVELOCITY;
}
