// The client's class map: entity class names ("weapon_flashlight") to client classes, with a
// factory for each, so client code can make an entity by name.
#pragma once

#include <cstddef>

class C_BaseEntity;

using DISPATCHFUNCTION = C_BaseEntity* (*)();

class CClassMap {
 public:
  void Add(const char* mapName, const char* className, size_t size, DISPATCHFUNCTION factory);
  // The entity class name of a client class, or null when it has no entry.
  const char* Lookup(const char* className) const;
  // A new entity of the named entity class (not in the entity list), or null after a warning
  // when there is no entry; null without one when the factory has no memory.
  C_BaseEntity* CreateEntity(const char* mapName) const;
  // The registered object size of a client class, or -1.
  int GetClassSize(const char* className) const;

 private:
  struct Entry {
    const char* mapName;
    const char* className;
    size_t size;
    DISPATCHFUNCTION factory;
  };
  static constexpr int MAX_CLASSES = 256;
  Entry m_Entries[MAX_CLASSES] = {};
  int m_nCount = 0;
};

// The module's class map, constructed on first use.
CClassMap& GetClassMap();
