// CBaseEntity: the root of every server entity. Entities are made by the entity factories in
// engine-provided memory (see entityfactory.h), entered in the entity list with an edict, and
// released through their network property.
#pragma once

#include <cstddef>

#include "collisionproperty.h"
#include "iserverentity.h"
#include "mathlib/vector.h"
#include "networkvar.h"
#include "shareddefs.h"

class CBaseEntity;
class CBaseEntityOutput;

// The entity's network part: its edict and server class, and its release.
class CServerNetworkProperty final : public IServerNetworkable {
 public:
  explicit CServerNetworkProperty(CBaseEntity* outer) : m_pOuter(outer) {}

  IHandleEntity* GetEntityHandle() override;
  ServerClass* GetServerClass() override;
  edict_t* GetEdict() const override { return m_pEdict; }
  const char* GetClassName() const override;
  void Release() override;
  CBaseEntity* GetBaseEntity() override { return m_pOuter; }
  const void* GetDataTableBasePtr() override;

  void AttachEdict(edict_t* edict) { m_pEdict = edict; }
  int entindex() const;

 private:
  CBaseEntity* m_pOuter;
  edict_t* m_pEdict = nullptr;
  ServerClass* m_pServerClass = nullptr;  // asked once, then kept
};

class CBaseEntity : public IServerEntity, public CNetworkStateOwner {
 public:
  CBaseEntity();
  ~CBaseEntity() override;

  // The network class of this entity; null for entities that are not networked. The first of
  // the entity's own slots, ahead of the lifecycle's.
  virtual ServerClass* ServerNetworkClass() { return nullptr; }
  // Lifecycle, called by the kit.
  virtual void Spawn() {}
  virtual void Precache() {}
  // A named input from a map or the console; false when the entity has no such input.
  virtual bool AcceptInput(const char* inputName, CBaseEntity* activator, CBaseEntity* caller, const char* value);
  // A key of the entity's spawn data ("targetname", "origin"); false for a key it does not know
  // or a value that does not parse.
  virtual bool KeyValue(const char* key, const char* value);
  // The output of that name (case ignored), or null.
  virtual CBaseEntityOutput* FindNamedOutput(const char* /*name*/) { return nullptr; }
  virtual bool IsPlayer() const { return false; }
  virtual const char* GetDebugName() const { return GetClassname(); }

  // IServerUnknown
  const CBaseHandle& GetRefEHandle() const override { return m_RefEHandle; }
  IServerNetworkable* GetNetworkable() override { return &m_Network; }
  CBaseEntity* GetBaseEntity() override { return this; }

  // Records the class name and enters the entity in the entity list with an edict; false when
  // no edict could be had, which leaves the entity outside the list.
  bool CompleteCreation(const char* className);
  CServerNetworkProperty* NetworkProp() { return &m_Network; }
  CCollisionProperty* CollisionProp() { return &m_Collision; }
  edict_t* edict() const { return m_Network.GetEdict(); }
  int entindex() const { return m_Network.entindex(); }
  const char* GetClassname() const { return m_iClassname; }
  bool ClassMatches(const char* name) const;
  const char* GetEntityName() const { return m_iName; }
  void SetName(const char* name);

  // Effects bits, networked.
  int GetEffects() const { return m_fEffects; }
  void AddEffectFlags(int bits);
  void RemoveEffectFlags(int bits);
  bool IsEffectActive(int bits) const { return (m_fEffects & bits) != 0; }

  // Position and velocity. The absolute velocity is derived from the entity's own velocity and
  // its move parent's; EFL_DIRTY_ABSVELOCITY marks it out of date.
  const Vector& GetAbsOrigin() const { return m_vecAbsOrigin; }
  void SetAbsOrigin(const Vector& origin) { m_vecAbsOrigin = origin; }
  // Up to date, as on the client: recomputed first when the dirty bit is set.
  const Vector& GetAbsVelocity();
  void SetAbsVelocity(const Vector& velocity);
  const Vector& GetLocalVelocity() const { return m_vecVelocity; }
  void SetLocalVelocity(const Vector& velocity);
  void RecomputeAbsVelocity();
  CBaseEntity* GetMoveParent() const { return m_pMoveParent; }
  void SetMoveParent(CBaseEntity* parent);

  // Sounds: a sound must be precached before it plays (soundTime 0: now).
  static void PrecacheScriptSound(const char* soundName);
  static bool IsSoundPrecached(const char* soundName);
  void EmitSound(const char* soundName, float soundTime = 0.0f, float* duration = nullptr);

  int GetHealth() const { return m_iHealth; }
  void SetHealth(int health) { m_iHealth = health; }

  void SetRefEHandle(const CBaseHandle& handle) { m_RefEHandle = handle; }

 public:
  CNetworkVar<int> m_fEffects{this, 0};
  int m_iEFlags = 0;
  Vector m_vecAbsOrigin;
  Vector m_vecAbsVelocity;
  Vector m_vecVelocity;
  CNetworkVar<int> m_iHealth{this, 0};
  int m_iMaxHealth = 0;
  unsigned char m_lifeState = LIFE_ALIVE;
  int m_takedamage = 0;

 private:
  CServerNetworkProperty m_Network{this};
  CCollisionProperty m_Collision;
  CBaseHandle m_RefEHandle;
  CBaseEntity* m_pMoveParent = nullptr;
  const char* m_iClassname = "";
  const char* m_iName = "";
};

// Removes an entity through its factory.
void UTIL_Remove(CBaseEntity* entity);

// Interns a string for the life of the module (class and entity names).
const char* AllocPooledString(const char* text);
