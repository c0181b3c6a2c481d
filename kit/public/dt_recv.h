// Receive tables: how a client class's fields are written from the network, the mirror of the
// send tables (dt_send.h). Paired with a send table by name.
#pragma once

#include "dt_common.h"

class RecvProp;
class RecvTable;

// What a receive proxy is handed: the property and its decoded value.
struct CRecvProxyData {
  const RecvProp* m_pRecvProp = nullptr;
  DVariant m_Value;
  int m_ObjectID = 0;
};

// Writes the value into the field at `out` (inside the object at `structBase`).
using RecvVarProxyFn = void (*)(const CRecvProxyData* data, void* structBase, void* out);
// Sets `*out` to the object that a nested table writes into, given the field at `data`.
using DataTableRecvVarProxyFn = void (*)(const RecvProp* prop, void** out, void* data, int objectID);

class RecvProp {
 public:
  constexpr RecvProp() = default;

  SendPropType GetType() const { return m_RecvType; }
  const char* GetName() const { return m_pVarName; }
  int GetOffset() const { return m_Offset; }
  int GetFlags() const { return m_Flags; }
  RecvVarProxyFn GetProxyFn() const { return m_ProxyFn; }
  DataTableRecvVarProxyFn GetDataTableProxyFn() const { return m_DataTableProxyFn; }
  RecvTable* GetDataTable() const { return m_pDataTable; }

  const char* m_pVarName = nullptr;
  SendPropType m_RecvType = DPT_Int;
  int m_Flags = 0;
  int m_Offset = 0;
  RecvVarProxyFn m_ProxyFn = nullptr;
  DataTableRecvVarProxyFn m_DataTableProxyFn = nullptr;
  RecvTable* m_pDataTable = nullptr;
};

class RecvTable {
 public:
  // Empty: no properties, count 0, no name.
  constexpr RecvTable() = default;
  // Torn down at unload like the module's other static objects; it owns none of its properties,
  // which have no tear-down of their own.
  constexpr ~RecvTable() {}
  void Construct(RecvProp* props, int nProps, const char* netTableName);

  const char* GetName() const { return m_pNetTableName; }
  int GetNumProps() const { return m_nProps; }
  RecvProp* GetProp(int i) const { return &m_pProps[i]; }

  RecvProp* m_pProps = nullptr;
  int m_nProps = 0;
  const char* m_pNetTableName = nullptr;
};

// Sets a module's table to a whole property array at start-up, as in
//   RecvProp g_Props[] = {RecvPropInt(...), ...};
//   const bool g_Built = SetUpRecvTable(g_RecvTable, g_Props, "DT_Name");
template <int N>
bool SetUpRecvTable(RecvTable& table, RecvProp (&props)[N], const char* netTableName) {
  table.Construct(props, N, netTableName);
  return true;
}

// Integer property of `sizeofVar` bytes (1, 2 or 4); no proxy takes the default for the size.
RecvProp RecvPropInt(const char* name, int offset, int sizeofVar = 4, int flags = 0, RecvVarProxyFn proxy = nullptr);
RecvProp RecvPropFloat(const char* name, int offset, int flags = 0, RecvVarProxyFn proxy = nullptr);
RecvProp RecvPropVector(const char* name, int offset, int flags = 0, RecvVarProxyFn proxy = nullptr);
// A nested table; no proxy takes the pass-through proxy.
RecvProp RecvPropDataTable(const char* name, int offset, int flags, RecvTable* table,
                           DataTableRecvVarProxyFn proxy = nullptr);

void RecvProxy_Int32ToInt8(const CRecvProxyData* data, void*, void* out);
void RecvProxy_Int32ToInt16(const CRecvProxyData* data, void*, void* out);
void RecvProxy_Int32ToInt32(const CRecvProxyData* data, void*, void* out);
void RecvProxy_FloatToFloat(const CRecvProxyData* data, void*, void* out);
void RecvProxy_VectorToVector(const CRecvProxyData* data, void*, void* out);
// The nested table writes into the same object.
void DataTableRecvProxy_StaticDataTable(const RecvProp*, void** out, void* data, int);
