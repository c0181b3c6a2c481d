// C_BaseEntity: the root of every client entity.
#pragma once

#include <cstddef>

#include "datamap.h"
#include "ehandle.h"
#include "iclientnetworkable.h"
#include "mathlib/vector.h"
#include "networkvar.h"
#include "shareddefs.h"

class IClientUnknown : public IHandleEntity {};

class C_BaseEntity : public IClientUnknown, public IClientNetworkable, public CNetworkStateOwner {
 public:
  C_BaseEntity();
  ~C_BaseEntity() override;

  // Client entities live in memory from the engine's allocator (see c_entityalloc.h); the
  // deleting destructor hands it back there.
  static void operator delete(void* mem);

  virtual bool IsPlayer() const { return false; }
  // Stores the entity number and enters the entity in the client entity list with the serial.
  virtual bool SetupNetworkedEntity(int entnum, int serialNum);
  // The class's prediction map, chained to its base class's.
  virtual datamap_t* PredictionMap() { return &m_PredMap; }
  // The entity class name: the class-map name of the prediction map's class, else the
  // run-time type name. Worked out once.
  const char* GetClassname();

  // IHandleEntity / IClientNetworkable
  const CBaseHandle& GetRefEHandle() const override { return m_RefEHandle; }
  ClientClass* ClientNetworkClass() override { return nullptr; }
  int entindex() const override { return m_index; }
  void Release() override;
  void* GetDataTableBasePtr() override { return this; }
  void PostDataUpdate(DataUpdateType_t /*updateType*/) override {}

  void SetRefEHandle(const CBaseHandle& handle) { m_RefEHandle = handle; }
  void SetIndex(int index) { m_index = index; }

  int GetEffects() const { return m_fEffects; }
  const Vector& GetAbsOrigin() const { return m_vecAbsOrigin; }
  void SetAbsOrigin(const Vector& origin) { m_vecAbsOrigin = origin; }
  // Up to date, as on the server: recomputed first when EFL_DIRTY_ABSVELOCITY is set.
  const Vector& GetAbsVelocity();
  void SetAbsVelocity(const Vector& velocity);
  const Vector& GetLocalVelocity() const { return m_vecVelocity; }
  void SetLocalVelocity(const Vector& velocity);
  // Tests the dirty bit itself and recomputes only when it is set.
  void RecomputeAbsVelocity();
  C_BaseEntity* GetMoveParent() const { return m_pMoveParent; }
  void SetMoveParent(C_BaseEntity* parent);
  virtual int GetHealth() const { return m_iHealth; }

  static datamap_t m_PredMap;

 public:
  CNetworkVar<int> m_fEffects{this, 0};
  int m_iEFlags = 0;
  Vector m_vecAbsOrigin;
  Vector m_vecAbsVelocity;
  Vector m_vecVelocity;
  int m_iHealth = 0;
  unsigned char m_lifeState = LIFE_ALIVE;

 private:
  CBaseHandle m_RefEHandle;
  C_BaseEntity* m_pMoveParent = nullptr;
  int m_index = -1;
  const char* m_pszClassname = nullptr;
};
