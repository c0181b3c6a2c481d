// A server network class: the network name and send table of one entity class. Each module
// keeps its records in one list, which the engine reads after loading it.
#pragma once

class SendTable;

class ServerClass {
 public:
  // Links the record into the module's list at its place in case-insensitive name order, behind
  // any record of an equal name. The table is taken by address and not read.
  ServerClass(const char* networkName, SendTable* table);

  const char* GetName() const { return m_pNetworkName; }

  const char* m_pNetworkName;
  SendTable* m_pTable;
  ServerClass* m_pNext = nullptr;
  int m_ClassID = 0;  // set by the engine when it connects
};

// Head of this module's list (null when it holds none).
ServerClass* ServerClassList();
