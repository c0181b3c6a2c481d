/*
 * Writes bytes as pairs of lowercase hex digits, stopping while the closing zero still fits: an
 * outSize of 5 holds two bytes.
 */
#include "tier1/binhex.h"

void V_binarytohex(const void* in, int inBytes, char* out, int outSize) {
  static const char kDigits[] = "0123456789abcdef";
  if (outSize <= 0) return;
  const auto* bytes = static_cast<const unsigned char*>(in);
  int pos = 0;
  for (int i = 0; i < inBytes && pos + 2 < outSize; ++i) {
    out[pos++] = kDigits[bytes[i] >> 4];
    out[pos++] = kDigits[bytes[i] & 0xf];
  }
  out[pos] = '\0';
}
