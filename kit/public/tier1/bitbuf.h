// Bit buffers for user messages and entity snapshots. Bits are packed least significant first.
// Neither side ever touches memory outside its buffer: a write that does not fit sets the
// overflow flag and writes nothing more; a read past the end sets the flag and yields zeros.
#pragma once

#include <cstdint>

class bf_write {
 public:
  bf_write() = default;
  bf_write(void* data, int bytes) { StartWriting(data, bytes); }

  void StartWriting(void* data, int bytes);
  void Reset() {
    m_iCurBit = 0;
    m_bOverflow = false;
  }

  void WriteOneBit(int value);
  // The low `numbits` (1 to 32) bits of `data`.
  void WriteUBitLong(uint32_t data, int numbits);
  void WriteSBitLong(int32_t data, int numbits);
  void WriteBitFloat(float value);                                               // the 32-bit pattern
  void WriteByte(int value) { WriteUBitLong(static_cast<uint32_t>(value), 8); }  // the low 8 bits
  void WriteShort(int value) { WriteUBitLong(static_cast<uint32_t>(value), 16); }
  void WriteLong(int32_t value) { WriteUBitLong(static_cast<uint32_t>(value), 32); }
  void WriteFloat(float value) { WriteBitFloat(value); }
  void WriteBytes(const void* data, int bytes);
  void WriteString(const char* text);  // with its terminating zero

  int GetNumBitsWritten() const { return m_iCurBit; }
  int GetNumBytesWritten() const { return (m_iCurBit + 7) >> 3; }
  int GetMaxNumBits() const { return m_nDataBits; }
  bool IsOverflowed() const { return m_bOverflow; }
  const unsigned char* GetData() const { return m_pData; }

 private:
  unsigned char* m_pData = nullptr;
  int m_nDataBits = 0;
  int m_iCurBit = 0;
  bool m_bOverflow = false;
};

class bf_read {
 public:
  bf_read() = default;
  // `bits` < 0: the whole buffer.
  bf_read(const void* data, int bytes, int bits = -1) { StartReading(data, bytes, bits); }

  void StartReading(const void* data, int bytes, int bits = -1);

  int ReadOneBit();
  uint32_t ReadUBitLong(int numbits);
  int32_t ReadSBitLong(int numbits);
  float ReadBitFloat();
  int ReadByte() { return static_cast<int>(ReadUBitLong(8)); }
  int ReadChar() { return ReadSBitLong(8); }
  int ReadShort() { return ReadSBitLong(16); }
  int ReadWord() { return static_cast<int>(ReadUBitLong(16)); }
  int32_t ReadLong() { return static_cast<int32_t>(ReadUBitLong(32)); }
  float ReadFloat() { return ReadBitFloat(); }
  bool ReadBytes(void* out, int bytes);
  // Reads a zero-terminated text into `out` (always terminated); false when it did not fit or
  // the buffer ended first.
  bool ReadString(char* out, int outSize);

  int GetNumBitsLeft() const { return m_nDataBits - m_iCurBit; }
  int GetNumBytesLeft() const { return GetNumBitsLeft() >> 3; }
  int GetNumBitsRead() const { return m_iCurBit; }
  bool IsOverflowed() const { return m_bOverflow; }

 private:
  const unsigned char* m_pData = nullptr;
  int m_nDataBits = 0;
  int m_iCurBit = 0;
  bool m_bOverflow = false;
};
