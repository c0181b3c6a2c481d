/*
 * Builds the receiving side's property descriptions and supplies the default functions that store
 * an incoming value in a variable. Each builder chooses a default proxy when the caller passes
 * none, then leaves the common fields to MakeRecvProp. The value proxies copy bytes with memcpy,
 * so the output address needs no particular alignment.
 */
#include "dt_recv.h"

#include <cstdint>
#include <cstring>

#include "tier0/dbg.h"

void RecvTable::Construct(RecvProp* props, int nProps, const char* netTableName) {
  m_pProps = props;
  m_nProps = nProps;
  m_pNetTableName = netTableName;
}

namespace {

RecvProp MakeRecvProp(SendPropType type, const char* name, int offset, int flags, RecvVarProxyFn proxy) {
  RecvProp prop;
  prop.m_pVarName = name;
  prop.m_RecvType = type;
  prop.m_Flags = flags;
  prop.m_Offset = offset;
  prop.m_ProxyFn = proxy;
  return prop;
}

}  // namespace

RecvProp RecvPropInt(const char* name, int offset, int sizeofVar, int flags, RecvVarProxyFn proxy) {
  if (!proxy) {
    // The width decides how many bytes the proxy writes: a 2-byte variable gets
    // RecvProxy_Int32ToInt16, which leaves its neighbours alone. With a proxy from the caller,
    // sizeofVar is not looked at.
    switch (sizeofVar) {
      case 1:
        proxy = RecvProxy_Int32ToInt8;
        break;
      case 2:
        proxy = RecvProxy_Int32ToInt16;
        break;
      case 4:
        proxy = RecvProxy_Int32ToInt32;
        break;
      default:
        Error("RecvPropInt: %s: no default proxy for a %d-byte integer\n", name, sizeofVar);
    }
  }
  return MakeRecvProp(DPT_Int, name, offset, flags, proxy);
}

RecvProp RecvPropFloat(const char* name, int offset, int flags, RecvVarProxyFn proxy) {
  return MakeRecvProp(DPT_Float, name, offset, flags, proxy ? proxy : RecvProxy_FloatToFloat);
}

RecvProp RecvPropVector(const char* name, int offset, int flags, RecvVarProxyFn proxy) {
  return MakeRecvProp(DPT_Vector, name, offset, flags, proxy ? proxy : RecvProxy_VectorToVector);
}

RecvProp RecvPropDataTable(const char* name, int offset, int flags, RecvTable* table, DataTableRecvVarProxyFn proxy) {
  // A nested table stores no value itself, so its value proxy stays null and the table proxy set
  // below is used instead.
  RecvProp prop = MakeRecvProp(DPT_DataTable, name, offset, flags, nullptr);
  prop.m_pDataTable = table;
  prop.m_DataTableProxyFn = proxy ? proxy : DataTableRecvProxy_StaticDataTable;
  return prop;
}

void RecvProxy_Int32ToInt8(const CRecvProxyData* data, void*, void* out) {
  // Keeps the low 8 bits: 300 is stored as 44, and 200 as the byte that an unsigned variable reads
  // as 200 again.
  const auto value = static_cast<int8_t>(data->m_Value.m_Int);
  memcpy(out, &value, sizeof(value));
}

void RecvProxy_Int32ToInt16(const CRecvProxyData* data, void*, void* out) {
  const auto value = static_cast<int16_t>(data->m_Value.m_Int);
  memcpy(out, &value, sizeof(value));
}

void RecvProxy_Int32ToInt32(const CRecvProxyData* data, void*, void* out) {
  memcpy(out, &data->m_Value.m_Int, sizeof(data->m_Value.m_Int));
}

void RecvProxy_FloatToFloat(const CRecvProxyData* data, void*, void* out) {
  memcpy(out, &data->m_Value.m_Float, sizeof(data->m_Value.m_Float));
}

void RecvProxy_VectorToVector(const CRecvProxyData* data, void*, void* out) {
  memcpy(out, data->m_Value.m_Vector, sizeof(data->m_Value.m_Vector));
}

// Passes the address through unchanged; a custom proxy can point the nested table at other data.
void DataTableRecvProxy_StaticDataTable(const RecvProp*, void** out, void* data, int) { *out = data; }
