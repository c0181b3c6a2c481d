#include "server_class.h"

#include <strings.h>

namespace {

// Needs no start-up code, so records may link themselves in from any static initialisation.
constinit ServerClass* g_pServerClassHead = nullptr;

}  // namespace

ServerClass::ServerClass(const char* networkName, SendTable* table) : m_pNetworkName(networkName), m_pTable(table) {
  ServerClass** link = &g_pServerClassHead;
  while (*link && strcasecmp((*link)->m_pNetworkName, networkName) <= 0) link = &(*link)->m_pNext;
  m_pNext = *link;
  *link = this;
}

ServerClass* ServerClassList() { return g_pServerClassHead; }
