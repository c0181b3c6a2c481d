/*
 * Maps class names to factories and makes entities through them. Registrations fill the table
 * through AddFactory; CreateEntityByName then goes through Create, which finds the factory, has it
 * build the entity and checks that the entity got an edict. A failure at any of these steps yields
 * null and a reason.
 */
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
  // Only the pointer is stored, so the name must outlive the dictionary; LINK_ENTITY_TO_CLASS
  // passes a string literal.
  m_Factories[m_nCount++] = {className, factory};
}

IEntityFactory* CEntityFactoryDictionary::FindFactory(const char* className) const {
  if (!className) return nullptr;
  for (int i = 0; i < m_nCount; ++i) {
    if (strcasecmp(m_Factories[i].name, className) == 0) return m_Factories[i].factory;
  }
  return nullptr;
}

IServerNetworkable* CEntityFactoryDictionary::Create(const char* className, CreateFailure* why) {
  CreateFailure failure = CreateFailure::None;
  IServerNetworkable* networkable = nullptr;
  IEntityFactory* factory = FindFactory(className);
  if (!factory) {
    Warning("Attempted to create unknown entity type %s!\n", className ? className : "<null>");
    failure = CreateFailure::UnknownClass;
  } else if (!(networkable = factory->MakeEntity(className))) {
    failure = CreateFailure::NoMemory;
  } else if (!networkable->GetEdict()) {
    // The entity could not enter the entity list: nothing may keep it.
    factory->FreeEntity(networkable);
    // The entity was just destroyed, so the caller must get null and not the old pointer.
    networkable = nullptr;
    failure = CreateFailure::NoEdict;
  }
  if (why) *why = failure;
  return networkable;
}

void CEntityFactoryDictionary::Destroy(const char* className, IServerNetworkable* networkable) {
  IEntityFactory* factory = FindFactory(className);
  if (factory) factory->FreeEntity(networkable);
}

CEntityFactoryDictionary* EntityFactoryDictionary() {
  // Built on first use because registrations in other source files run during static
  // initialization, whose order across files is not fixed.
  static CEntityFactoryDictionary dictionary;
  return &dictionary;
}

CBaseEntity* CreateEntityByName(const char* className, CreateFailure* why) {
  IServerNetworkable* networkable = EntityFactoryDictionary()->Create(className, why);
  return networkable ? networkable->GetBaseEntity() : nullptr;
}
