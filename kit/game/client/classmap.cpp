/*
 * Keeps a fixed table of client classes that is searched by map name to make an entity, and by
 * class name to find the map name or the object size. Searches run from the first entry and ignore
 * case, so the earliest match answers. Names are stored as pointers and must outlive the map.
 */
#include "classmap.h"

#include <strings.h>

#include "tier0/dbg.h"

void CClassMap::Add(const char* mapName, const char* className, size_t size, DISPATCHFUNCTION factory) {
  for (int i = 0; i < m_nCount; ++i) {
    // Adding a map name again, even in other letter case, replaces its entry in place and leaves
    // the count alone.
    if (strcasecmp(m_Entries[i].mapName, mapName) == 0) {
      m_Entries[i] = {mapName, className, size, factory};
      return;
    }
  }
  if (m_nCount == MAX_CLASSES) Error("Too many client classes in the class map (adding \"%s\")\n", mapName);
  m_Entries[m_nCount++] = {mapName, className, size, factory};
}

const char* CClassMap::Lookup(const char* className) const {
  if (!className) return nullptr;
  for (int i = 0; i < m_nCount; ++i) {
    if (strcasecmp(m_Entries[i].className, className) == 0) return m_Entries[i].mapName;
  }
  return nullptr;
}

C_BaseEntity* CClassMap::CreateEntity(const char* mapName) const {
  for (int i = 0; i < m_nCount; ++i) {
    if (mapName && strcasecmp(m_Entries[i].mapName, mapName) == 0) return m_Entries[i].factory();
  }
  Warning("Can't find factory for entity: %s\n", mapName ? mapName : "<null>");
  return nullptr;
}

int CClassMap::GetClassSize(const char* className) const {
  for (int i = 0; i < m_nCount; ++i) {
    if (className && strcasecmp(m_Entries[i].className, className) == 0) return static_cast<int>(m_Entries[i].size);
  }
  return -1;
}

CClassMap& GetClassMap() {
  static CClassMap map;
  return map;
}
