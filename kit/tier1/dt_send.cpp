#include "dt_send.h"

#include <cstdint>
#include <cstring>

#include "tier0/dbg.h"

void SendTable::Construct(SendProp* props, int nProps, const char* netTableName) {
  m_pProps = props;
  m_nProps = nProps;
  m_pNetTableName = netTableName;
}

SendProp SendPropInt(const char* name, int offset, int sizeofVar, int nBits, int flags, SendVarProxyFn proxy) {
  if (!proxy) {
    switch (sizeofVar) {
      case 1:
        proxy = SendProxy_Int8ToInt32;
        break;
      case 2:
        proxy = SendProxy_Int16ToInt32;
        break;
      case 4:
        proxy = SendProxy_Int32ToInt32;
        break;
      default:
        Error("SendPropInt: %s: no default proxy for a %d-byte integer\n", name, sizeofVar);
    }
  }
  if (nBits <= 0) nBits = sizeofVar * 8;
  if (nBits > 32) Error("SendPropInt: %s: %d bits do not fit an integer\n", name, nBits);
  SendProp prop;
  prop.m_Type = DPT_Int;
  prop.m_pVarName = name;
  prop.m_Offset = offset;
  prop.m_nBits = nBits;
  prop.m_Flags = flags;
  prop.m_ProxyFn = proxy;
  return prop;
}

SendProp SendPropDataTable(const char* name, int offset, SendTable* table, SendTableProxyFn proxy) {
  if (!proxy) proxy = SendProxy_DataTableToDataTable;
  SendProp prop;
  prop.m_Type = DPT_DataTable;
  prop.m_pVarName = name;
  prop.m_Offset = offset;
  prop.m_pDataTable = table;
  prop.m_DataTableProxyFn = proxy;
  if (proxy == SendProxy_DataTableToDataTable && offset == 0) prop.m_Flags = SPROP_COLLAPSIBLE;
  return prop;
}

void SendProxy_Int8ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int) {
  int8_t value;
  memcpy(&value, data, sizeof(value));
  out->m_Type = DPT_Int;
  out->m_Int = value;
}

void SendProxy_Int16ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int) {
  int16_t value;
  memcpy(&value, data, sizeof(value));
  out->m_Type = DPT_Int;
  out->m_Int = value;
}

void SendProxy_Int32ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int) {
  memcpy(&out->m_Int, data, sizeof(out->m_Int));
  out->m_Type = DPT_Int;
}

const void* SendProxy_DataTableToDataTable(const SendProp*, const void*, const void* data, int) { return data; }
