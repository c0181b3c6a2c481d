// A client network class: how the client makes an entity for a server class of the same network
// name, and the receive table it decodes into.
#pragma once

class IClientNetworkable;
class RecvTable;

using CreateClientClassFn = IClientNetworkable* (*)(int entnum, int serialNum);
using CreateEventFn = void* (*)();

class ClientClass {
 public:
  // Links the record at the head of the module's list.
  ClientClass(const char* networkName, CreateClientClassFn createFn, CreateEventFn createEventFn, RecvTable* recvTable);

  const char* GetName() const { return m_pNetworkName; }

  CreateClientClassFn m_pCreateFn;
  CreateEventFn m_pCreateEventFn;
  const char* m_pNetworkName;
  RecvTable* m_pRecvTable;
  ClientClass* m_pNext;
  int m_ClassID = 0;  // set by the engine when it connects
};

// Head of this module's list (null when it holds none).
ClientClass* ClientClassList();
