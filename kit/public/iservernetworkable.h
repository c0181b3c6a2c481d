// The engine's view of a networked server entity.
#pragma once

class IHandleEntity;
class ServerClass;
class CBaseEntity;
struct edict_t;

class IServerNetworkable {
 public:
  virtual IHandleEntity* GetEntityHandle() = 0;
  virtual ServerClass* GetServerClass() = 0;
  virtual edict_t* GetEdict() const = 0;
  virtual const char* GetClassName() const = 0;
  // Destroys the entity and returns its memory.
  virtual void Release() = 0;
  virtual CBaseEntity* GetBaseEntity() = 0;
  // The object that the server class's send table reads.
  virtual const void* GetDataTableBasePtr() = 0;

 protected:
  ~IServerNetworkable() = default;
};
