/*
 * Packs values into a byte buffer and reads them back, filling bytes from their lowest bit up. The
 * stream records no widths or types, so a reader has to ask for the same widths in the same order
 * as the writer. StartWriting or StartReading sets the buffer and its size in bits, and the other
 * calls advance the cursor m_iCurBit. A request that does not fit sets m_bOverflow, which later
 * bit writes and reads check first.
 */
#include "tier1/bitbuf.h"

#include <cstring>

void bf_write::StartWriting(void* data, int bytes) {
  m_pData = static_cast<unsigned char*>(data);
  m_nDataBits = bytes > 0 ? bytes * 8 : 0;
  m_iCurBit = 0;
  m_bOverflow = false;
}

void bf_write::WriteOneBit(int value) {
  if (m_bOverflow || m_iCurBit >= m_nDataBits) {
    m_bOverflow = true;
    return;
  }
  unsigned char& byte = m_pData[m_iCurBit >> 3];
  const unsigned char mask = static_cast<unsigned char>(1u << (m_iCurBit & 7));
  byte = value ? (byte | mask) : (byte & ~mask);
  ++m_iCurBit;
}

void bf_write::WriteUBitLong(uint32_t data, int numbits) {
  // A field that does not fit is refused whole, so no part of it reaches the buffer.
  if (m_bOverflow || numbits < 1 || numbits > 32 || m_iCurBit + numbits > m_nDataBits) {
    m_bOverflow = true;
    return;
  }
  // A byte at a time: at most five bytes are touched.
  uint32_t value = numbits == 32 ? data : data & ((1u << numbits) - 1u);
  int bit = m_iCurBit;
  for (int left = numbits; left > 0;) {
    // Starting at bit 6, a 5-bit value goes in as 2 bits at offset 6 and then 3 bits at offset 0
    // of the next byte; the mask keeps the neighbouring bits.
    const int offset = bit & 7;
    const int take = 8 - offset < left ? 8 - offset : left;
    const auto mask = static_cast<unsigned char>(((1u << take) - 1u) << offset);
    unsigned char& byte = m_pData[bit >> 3];
    byte = static_cast<unsigned char>((byte & ~mask) | ((value << offset) & mask));
    value = take == 32 ? 0 : value >> take;
    bit += take;
    left -= take;
  }
  m_iCurBit = bit;
}

void bf_write::WriteSBitLong(int32_t data, int numbits) { WriteUBitLong(static_cast<uint32_t>(data), numbits); }

void bf_write::WriteBitFloat(float value) {
  uint32_t bits = 0;
  memcpy(&bits, &value, sizeof(bits));
  WriteUBitLong(bits, 32);
}

void bf_write::WriteBytes(const void* data, int bytes) {
  if (bytes < 0 || m_iCurBit + bytes * 8 > m_nDataBits) {
    m_bOverflow = true;
    return;
  }
  const auto* p = static_cast<const unsigned char*>(data);
  for (int i = 0; i < bytes; ++i) WriteUBitLong(p[i], 8);
}

void bf_write::WriteString(const char* text) {
  if (!text) text = "";
  WriteBytes(text, static_cast<int>(strlen(text)) + 1);
}

void bf_read::StartReading(const void* data, int bytes, int bits) {
  m_pData = static_cast<const unsigned char*>(data);
  const int total = bytes > 0 ? bytes * 8 : 0;
  // A bit count narrows the range when it is smaller than the buffer: 2 bytes with 11 bits end at
  // 11, with -1 at 16.
  m_nDataBits = bits >= 0 && bits < total ? bits : total;
  m_iCurBit = 0;
  m_bOverflow = false;
}

int bf_read::ReadOneBit() {
  if (m_bOverflow || m_iCurBit >= m_nDataBits) {
    m_bOverflow = true;
    return 0;
  }
  const int bit = (m_pData[m_iCurBit >> 3] >> (m_iCurBit & 7)) & 1;
  ++m_iCurBit;
  return bit;
}

uint32_t bf_read::ReadUBitLong(int numbits) {
  if (m_bOverflow || numbits < 1 || numbits > 32 || m_iCurBit + numbits > m_nDataBits) {
    m_bOverflow = true;
    // ReadBytes tests the cursor and not the flag, so moving to the end makes its later non-empty
    // requests fail too.
    m_iCurBit = m_nDataBits;
    return 0;
  }
  // A byte at a time: at most five bytes are read.
  uint32_t value = 0;
  int bit = m_iCurBit;
  for (int got = 0; got < numbits;) {
    const int offset = bit & 7;
    const int take = 8 - offset < numbits - got ? 8 - offset : numbits - got;
    const uint32_t part = (static_cast<uint32_t>(m_pData[bit >> 3]) >> offset) & ((1u << take) - 1u);
    value |= part << got;
    bit += take;
    got += take;
  }
  m_iCurBit = bit;
  return value;
}

int32_t bf_read::ReadSBitLong(int numbits) {
  const uint32_t raw = ReadUBitLong(numbits);
  if (numbits >= 32) return static_cast<int32_t>(raw);
  // Sign-extend from the top bit read.
  const uint32_t sign = 1u << (numbits - 1);
  // With 4 bits, raw 13 becomes 5 after the xor and -3 after subtracting 8, while raw 5 becomes 13
  // and then 5 again.
  return static_cast<int32_t>((raw ^ sign) - sign);
}

float bf_read::ReadBitFloat() {
  const uint32_t bits = ReadUBitLong(32);
  float value = 0.0f;
  memcpy(&value, &bits, sizeof(value));
  return value;
}

bool bf_read::ReadBytes(void* out, int bytes) {
  if (bytes < 0 || m_iCurBit + bytes * 8 > m_nDataBits) {
    m_bOverflow = true;
    m_iCurBit = m_nDataBits;
    memset(out, 0, bytes > 0 ? static_cast<size_t>(bytes) : 0);
    return false;
  }
  auto* p = static_cast<unsigned char*>(out);
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<unsigned char>(ReadUBitLong(8));
  return true;
}

bool bf_read::ReadString(char* out, int outSize) {
  if (outSize <= 0) return false;
  int n = 0;
  bool fits = true;
  while (true) {
    const int c = ReadByte();
    if (m_bOverflow) {
      out[n] = '\0';
      return false;
    }
    if (c == 0) break;
    // Characters that do not fit are still read up to the zero, so the next read starts in the
    // right place: "hello" with outSize 4 gives "hel" and false.
    if (n + 1 < outSize) {
      out[n++] = static_cast<char>(c);
    } else {
      fits = false;
    }
  }
  out[n] = '\0';
  return fits;
}
