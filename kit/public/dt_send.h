// Send tables: how a server class's fields are read out of an object for the network. A table
// is a list of properties; a data-table property nests another table (a base class's), reached
// from the object through a table proxy.
#pragma once

#include "dt_common.h"

class SendProp;
class SendTable;

// Reads the field at `data` (inside the object at `structBase`) into `out`.
using SendVarProxyFn = void (*)(const SendProp* prop, const void* structBase, const void* data, DVariant* out,
                                int objectID);
// The object that a nested table reads from, given the field at `data`; null sends nothing.
using SendTableProxyFn = const void* (*)(const SendProp* prop, const void* structBase, const void* data, int objectID);

class SendProp {
 public:
  constexpr SendProp() = default;

  SendPropType GetType() const { return m_Type; }
  const char* GetName() const { return m_pVarName; }
  int GetOffset() const { return m_Offset; }
  int GetNumBits() const { return m_nBits; }
  int GetFlags() const { return m_Flags; }
  SendVarProxyFn GetProxyFn() const { return m_ProxyFn; }
  SendTableProxyFn GetDataTableProxyFn() const { return m_DataTableProxyFn; }
  SendTable* GetDataTable() const { return m_pDataTable; }

  SendPropType m_Type = DPT_Int;
  const char* m_pVarName = nullptr;
  int m_Offset = 0;
  int m_nBits = 0;
  int m_Flags = 0;
  SendVarProxyFn m_ProxyFn = nullptr;
  SendTableProxyFn m_DataTableProxyFn = nullptr;
  SendTable* m_pDataTable = nullptr;
};

class SendTable {
 public:
  // The clearing: no properties, count 0, no name.
  constexpr SendTable() = default;
  // The setting.
  void Construct(SendProp* props, int nProps, const char* netTableName);

  const char* GetName() const { return m_pNetTableName; }
  int GetNumProps() const { return m_nProps; }
  SendProp* GetProp(int i) const { return &m_pProps[i]; }

  SendProp* m_pProps = nullptr;
  int m_nProps = 0;
  const char* m_pNetTableName = nullptr;
};

// Integer property of `sizeofVar` bytes (1, 2 or 4). `nBits` -1 takes all the bits of the size;
// no proxy takes the default for the size.
SendProp SendPropInt(const char* name, int offset, int sizeofVar = 4, int nBits = -1, int flags = 0,
                     SendVarProxyFn proxy = nullptr);
// A nested table; with the pass-through proxy at offset 0 it is collapsible.
SendProp SendPropDataTable(const char* name, int offset, SendTable* table, SendTableProxyFn proxy = nullptr);

void SendProxy_Int8ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int);
void SendProxy_Int16ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int);
void SendProxy_Int32ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int);
// Hands the object on unchanged: the nested table reads the same object.
const void* SendProxy_DataTableToDataTable(const SendProp*, const void*, const void* data, int);
