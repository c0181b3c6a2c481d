// The engine's view of a networked client entity.
#pragma once

class ClientClass;

enum DataUpdateType_t { DATA_UPDATE_CREATED = 0, DATA_UPDATE_DATATABLE_CHANGED };

class IClientNetworkable {
 public:
  virtual ClientClass* ClientNetworkClass() = 0;
  virtual int entindex() const = 0;
  // Destroys the entity and returns its memory.
  virtual void Release() = 0;
  // The object that the client class's receive table writes.
  virtual void* GetDataTableBasePtr() = 0;
  // After the engine has written a snapshot's values into the entity.
  virtual void PostDataUpdate(DataUpdateType_t updateType) = 0;

 protected:
  ~IClientNetworkable() = default;
};
