/*
 * Builds the sending side's property descriptions and supplies the default proxies that read a
 * variable into a DVariant. The builders check or complete the bit count, choose a proxy when none
 * is given, and leave the common fields to MakeProp. Float and vector properties share
 * MakeFloatProp, so the same limits hold for both. Each value proxy sets m_Type together with the
 * member it fills, which tells a reader which member holds the value.
 */
#include "dt_send.h"

#include <cstdint>
#include <cstring>

#include "tier0/dbg.h"

void SendTable::Construct(SendProp* props, int nProps, const char* netTableName) {
  m_pProps = props;
  m_nProps = nProps;
  m_pNetTableName = netTableName;
}

namespace {

SendProp MakeProp(SendPropType type, const char* name, int offset, int nBits, int flags, SendVarProxyFn proxy) {
  SendProp prop;
  prop.m_Type = type;
  prop.m_pVarName = name;
  prop.m_Offset = offset;
  prop.m_nBits = nBits;
  prop.m_Flags = flags;
  prop.m_ProxyFn = proxy;
  return prop;
}

SendProp MakeFloatProp(SendPropType type, const char* name, int offset, int nBits, int flags, float low, float high,
                       SendVarProxyFn proxy) {
  if (nBits <= 0 || nBits > 32) Error("SendPropFloat: %s: %d bits do not fit a float\n", name, nBits);
  // At 32 bits the value is not scaled, so the range no longer matters: 32 bits with low and high
  // both 0 pass the next check, while 12 bits without the flag and with that range are reported.
  if (nBits == 32) flags |= SPROP_NOSCALE;
  // Written as a negated comparison so that a NaN bound also counts as an empty range.
  if (!(flags & SPROP_NOSCALE) && !(high > low)) Error("SendPropFloat: %s: an empty range\n", name);
  SendProp prop = MakeProp(type, name, offset, nBits, flags, proxy);
  prop.m_fLowValue = low;
  prop.m_fHighValue = high;
  return prop;
}

}  // namespace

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
  // A count of zero or less asks for the variable's full width, so a 2-byte integer gets 16 bits.
  // The limit is checked afterwards because a custom proxy allows other sizes: 8 bytes would give
  // 64 bits, which is reported.
  if (nBits <= 0) nBits = sizeofVar * 8;
  if (nBits > 32) Error("SendPropInt: %s: %d bits do not fit an integer\n", name, nBits);
  return MakeProp(DPT_Int, name, offset, nBits, flags, proxy);
}

SendProp SendPropFloat(const char* name, int offset, int nBits, int flags, float low, float high,
                       SendVarProxyFn proxy) {
  return MakeFloatProp(DPT_Float, name, offset, nBits, flags, low, high, proxy ? proxy : SendProxy_FloatToFloat);
}

SendProp SendPropVector(const char* name, int offset, int nBits, int flags, float low, float high,
                        SendVarProxyFn proxy) {
  return MakeFloatProp(DPT_Vector, name, offset, nBits, flags, low, high, proxy ? proxy : SendProxy_VectorToVector);
}

SendProp SendPropDataTable(const char* name, int offset, SendTable* table, SendTableProxyFn proxy) {
  if (!proxy) proxy = SendProxy_DataTableToDataTable;
  SendProp prop = MakeProp(DPT_DataTable, name, offset, 0, 0, nullptr);
  prop.m_pDataTable = table;
  prop.m_DataTableProxyFn = proxy;
  // Collapsible only if the nested data starts at the parent's own address: the default proxy
  // returns the address unchanged and the offset adds nothing. A custom proxy or an offset of 8
  // leaves the flags at 0.
  if (proxy == SendProxy_DataTableToDataTable && offset == 0) prop.m_Flags = SPROP_COLLAPSIBLE;
  return prop;
}

void SendProxy_Int8ToInt32(const SendProp*, const void*, const void* data, DVariant* out, int) {
  int8_t value;
  memcpy(&value, data, sizeof(value));
  out->m_Type = DPT_Int;
  // Widening from a signed local keeps the sign, so the byte 0xFF becomes -1.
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

void SendProxy_FloatToFloat(const SendProp*, const void*, const void* data, DVariant* out, int) {
  memcpy(&out->m_Float, data, sizeof(out->m_Float));
  out->m_Type = DPT_Float;
}

void SendProxy_VectorToVector(const SendProp*, const void*, const void* data, DVariant* out, int) {
  memcpy(out->m_Vector, data, sizeof(out->m_Vector));
  out->m_Type = DPT_Vector;
}

const void* SendProxy_DataTableToDataTable(const SendProp*, const void*, const void* data, int) { return data; }
