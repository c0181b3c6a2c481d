#include "client_class.h"

namespace {

// Needs no start-up code, so records may link themselves in from any static initialisation.
constinit ClientClass* g_pClientClassHead = nullptr;

}  // namespace

ClientClass::ClientClass(const char* networkName, CreateClientClassFn createFn, CreateEventFn createEventFn,
                         RecvTable* recvTable)
    : m_pCreateFn(createFn),
      m_pCreateEventFn(createEventFn),
      m_pNetworkName(networkName),
      m_pRecvTable(recvTable),
      m_pNext(g_pClientClassHead) {
  g_pClientClassHead = this;
}

ClientClass* ClientClassList() { return g_pClientClassHead; }
