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
  // Torn down at unload like the module's other static objects; nothing to release.
  constexpr ~SendProp() {}

  SendPropType GetType() const { return m_Type; }
  const char* GetName() const { return m_pVarName; }
  int GetOffset() const { return m_Offset; }
  int GetNumBits() const { return m_nBits; }
  int GetFlags() const { return m_Flags; }
  SendVarProxyFn GetProxyFn() const { return m_ProxyFn; }
  SendTableProxyFn GetDataTableProxyFn() const { return m_DataTableProxyFn; }
  SendTable* GetDataTable() const { return m_pDataTable; }
  float GetLowValue() const { return m_fLowValue; }
  float GetHighValue() const { return m_fHighValue; }
  // Bits on the wire: a vector sends its three components in the bit count each.
  int GetWireBits() const { return m_Type == DPT_Vector ? 3 * m_nBits : m_nBits; }

  SendPropType m_Type = DPT_Int;
  const char* m_pVarName = nullptr;
  int m_Offset = 0;
  int m_nBits = 0;
  int m_Flags = 0;
  SendVarProxyFn m_ProxyFn = nullptr;
  SendTableProxyFn m_DataTableProxyFn = nullptr;
  SendTable* m_pDataTable = nullptr;
  float m_fLowValue = 0.0f;
  float m_fHighValue = 0.0f;
};

class SendTable {
 public:
  // The clearing: no properties, count 0, no name.
  constexpr SendTable() = default;
  // Torn down at unload like the module's other static objects; it owns none of its properties.
  constexpr ~SendTable() {}
  // The setting.
  void Construct(SendProp* props, int nProps, const char* netTableName);

  const char* GetName() const { return m_pNetTableName; }
  int GetNumProps() const { return m_nProps; }
  SendProp* GetProp(int i) const { return &m_pProps[i]; }

  SendProp* m_pProps = nullptr;
  int m_nProps = 0;
  const char* m_pNetTableName = nullptr;
};

// Sets a module's table to a whole property array at start-up, as in
//   SendProp g_Props[] = {SendPropInt(...), ...};
//   const bool g_Built = SetUpSendTable(g_SendTable, g_Props, "DT_Name");
// Table and array are plain static objects: torn down at unload in reverse order of definition.
template <int N>
bool SetUpSendTable(SendTable& table, SendProp (&props)[N], const char* netTableName) {
  table.Construct(props, N, netTableName);
  return true;
}

// Integer property of `sizeofVar` bytes (1, 2 or 4). `nBits` -1 takes all the bits of the size;
// no proxy takes the default for the size.
SendProp SendPropInt(const char* name, int offset, int sizeofVar = 4, int nBits = -1, int flags = 0,
                     SendVarProxyFn proxy = nullptr);
// Float property: with SPROP_NOSCALE (or 32 bits) its whole bit pattern; otherwise quantised to
// `nBits` over [low, high], clamped to that range.
SendProp SendPropFloat(const char* name, int offset, int nBits = 32, int flags = SPROP_NOSCALE, float low = 0.0f,
                       float high = 0.0f, SendVarProxyFn proxy = nullptr);
// Three floats (a Vector or QAngle), each sent as SendPropFloat would send it.
SendProp SendPropVector(const char* name, int offset, int nBits = 32, int flags = SPROP_NOSCALE, float low = 0.0f,
                        float high = 0.0f, SendVarProxyFn proxy = nullptr);
// A nested table; with the pass-through proxy at offset 0 it is collapsible.
SendProp SendPropDataTable(const char* name, int offset, SendTable* table, SendTableProxyFn proxy = nullptr);

void SendProxy_Int8ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int);
void SendProxy_Int16ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int);
void SendProxy_Int32ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int);
void SendProxy_FloatToFloat(const SendProp*, const void*, const void* data, DVariant* out, int);
void SendProxy_VectorToVector(const SendProp*, const void*, const void* data, DVariant* out, int);
// Hands the object on unchanged: the nested table reads the same object.
const void* SendProxy_DataTableToDataTable(const SendProp*, const void*, const void* data, int);
