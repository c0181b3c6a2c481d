// The entity factory dictionary: every entity class of the module by its entity class name.
#pragma once

#include <cstddef>
#include <new>

#include "baseentity.h"
#include "eiface.h"

class IEntityFactory {
 public:
  virtual IServerNetworkable* MakeEntity(const char* className) = 0;
  virtual void FreeEntity(IServerNetworkable* networkable) = 0;
  virtual size_t EntitySize() = 0;

 protected:
  ~IEntityFactory() = default;
};

// Why a creation by name made nothing.
enum class CreateFailure { None, UnknownClass, NoMemory, NoEdict };

class CEntityFactoryDictionary {
 public:
  // Files the factory under the name (compared without regard to case).
  void AddFactory(IEntityFactory* factory, const char* className);
  IEntityFactory* FindFactory(const char* className) const;
  // The new entity's networkable, or null for an unknown name, when no memory can be had or
  // when the entity list has no free edict (the entity is then freed again); `why`, when
  // given, says which.
  IServerNetworkable* Create(const char* className, CreateFailure* why = nullptr);
  void Destroy(const char* className, IServerNetworkable* networkable);

 private:
  static constexpr int MAX_FACTORIES = 256;
  struct Entry {
    const char* name;
    IEntityFactory* factory;
  };
  Entry m_Factories[MAX_FACTORIES] = {};
  int m_nCount = 0;
};

// The module's dictionary, constructed on first use.
CEntityFactoryDictionary* EntityFactoryDictionary();

extern IVEngineServer* engine;

// A factory holds no state, so a module-level one needs no start-up code; its registration
// in the dictionary is a separate step.
template <class T>
class CEntityFactory final : public IEntityFactory {
 public:
  constexpr CEntityFactory() = default;

  IServerNetworkable* MakeEntity(const char* className) override {
    void* mem = engine->PvAllocEntPrivateData(sizeof(T));
    if (!mem) return nullptr;
    T* entity = new (mem) T;
    // Without an edict the entity is left outside the list; the dictionary's creation sees that
    // and frees it.
    entity->CompleteCreation(className);
    return entity->NetworkProp();
  }
  void FreeEntity(IServerNetworkable* networkable) override {
    if (networkable) networkable->Release();
  }
  size_t EntitySize() override { return sizeof(T); }
};

// Files a factory under a name while the module loads.
struct CEntityFactoryRegistration {
  CEntityFactoryRegistration(IEntityFactory* factory, const char* className) {
    EntityFactoryDictionary()->AddFactory(factory, className);
  }
};

#define LINK_ENTITY_TO_CLASS(mapClassName, DLLClassName)      \
  static CEntityFactory<DLLClassName> mapClassName##_factory; \
  static CEntityFactoryRegistration mapClassName##_factory_reg(&mapClassName##_factory, #mapClassName)

// Creates an entity by its class name (not yet spawned); null when the dictionary's creation
// makes nothing, `why` (when given) saying why.
CBaseEntity* CreateEntityByName(const char* className, CreateFailure* why = nullptr);
