// Entity velocity bookkeeping compiled into both modules. Only the recompute differs between
// the sides (the client's tests the dirty bit itself), so it stays in each side's entity file.
#ifdef CLIENT_DLL
#include "c_baseentity.h"
using CBaseEntity = C_BaseEntity;
#else
#include "baseentity.h"
#endif

void CBaseEntity::SetAbsVelocity(const Vector& velocity) {
  m_vecAbsVelocity = velocity;
  m_vecVelocity = m_pMoveParent ? velocity - m_pMoveParent->GetAbsVelocity() : velocity;
  m_iEFlags &= ~EFL_DIRTY_ABSVELOCITY;
}

void CBaseEntity::SetLocalVelocity(const Vector& velocity) {
  m_vecVelocity = velocity;
  m_iEFlags |= EFL_DIRTY_ABSVELOCITY;
}

void CBaseEntity::SetMoveParent(CBaseEntity* parent) {
  m_pMoveParent = parent;
  m_iEFlags |= EFL_DIRTY_ABSVELOCITY;
}
