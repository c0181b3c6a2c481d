// The interfaces through which the engine and the entity list see a server entity.
#pragma once

#include "ehandle.h"

struct edict_t;
class ServerClass;
class CBaseEntity;
class IServerNetworkable;

class IServerUnknown : public IHandleEntity {
 public:
  virtual IServerNetworkable* GetNetworkable() = 0;
  virtual CBaseEntity* GetBaseEntity() = 0;
};

class IServerEntity : public IServerUnknown {};

class IServerNetworkable {
 public:
  virtual IHandleEntity* GetEntityHandle() = 0;
  virtual ServerClass* GetServerClass() = 0;
  virtual edict_t* GetEdict() const = 0;
  virtual const char* GetClassName() const = 0;
  // Destroys the entity and returns its memory.
  virtual void Release() = 0;
  virtual CBaseEntity* GetBaseEntity() = 0;

 protected:
  ~IServerNetworkable() = default;
};
