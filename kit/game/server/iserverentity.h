// The interfaces through which the engine and the entity list see a server entity.
#pragma once

#include "ehandle.h"
#include "iservernetworkable.h"

class CBaseEntity;

class IServerUnknown : public IHandleEntity {
 public:
  virtual IServerNetworkable* GetNetworkable() = 0;
  virtual CBaseEntity* GetBaseEntity() = 0;
};

class IServerEntity : public IServerUnknown {};
