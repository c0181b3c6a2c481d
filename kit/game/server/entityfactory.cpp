#include "entityfactory.h"

#include <strings.h>

#include "tier0/dbg.h"

void CEntityFactoryDictionary::AddFactory(IEntityFactory* factory, const char* className) {
  for (int i = 0; i < m_nCount; ++i) {
    if (strcasecmp(m_Factories[i].name, className) == 0) {
      Warning("Entity class \"%s\" has two factories; the first is kept\n", className);
      return;
    }
  }
  if (m_nCount == MAX_FACTORIES) {
    Error("Too many entity factories (adding \"%s\")\n", className);
  }
  m_Factories[m_nCount++] = {className, factory};
}

IEntityFactory* CEntityFactoryDictionary::FindFactory(const char* className) const {
  if (!className) return nullptr;
  for (int i = 0; i < m_nCount; ++i) {
    if (strcasecmp(m_Factories[i].name, className) == 0) return m_Factories[i].factory;
  }
  return nullptr;
}

IServerNetworkable* CEntityFactoryDictionary::Create(const char* className) {
  IEntityFactory* factory = FindFactory(className);
  if (!factory) {
    Warning("Attempted to create unknown entity type %s!\n", className ? className : "<null>");
    return nullptr;
  }
  return factory->MakeEntity(className);
}

void CEntityFactoryDictionary::Destroy(const char* className, IServerNetworkable* networkable) {
  IEntityFactory* factory = FindFactory(className);
  if (factory) factory->FreeEntity(networkable);
}

CEntityFactoryDictionary* EntityFactoryDictionary() {
  static CEntityFactoryDictionary dictionary;
  return &dictionary;
}

CBaseEntity* CreateEntityByName(const char* className) {
  IServerNetworkable* networkable = EntityFactoryDictionary()->Create(className);
  return networkable ? networkable->GetBaseEntity() : nullptr;
}
