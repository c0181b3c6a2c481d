// Bit buffers: round trips, sign extension, and overflow that never touches memory outside.
#include "tier1/bitbuf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Writes fields through bf_write into small stack buffers, then checks them with bf_read or by
// looking at the raw bytes. The buffer carries no field widths or types, so the reads have to
// repeat the order and widths of the writes. The last test sweeps all widths and bit offsets over
// a patterned buffer.
TEST(BitBuf, RoundTripsMixedFields) {
  unsigned char data[32] = {};
  bf_write w(data, sizeof(data));
  w.WriteOneBit(1);
  w.WriteUBitLong(5, 3);
  // In 10 bits -3 is stored as 1021 (0x3fd), so the read has to extend the sign bit to get -3
  // back.
  w.WriteSBitLong(-3, 10);
  w.WriteByte(0x1ff);  // low 8 bits only
  w.WriteLong(-123456789);
  w.WriteFloat(0.9899999499320984f);
  w.WriteString("hi");
  ASSERT_FALSE(w.IsOverflowed());

  // The fields take 1+3+10+8+32+32+24 = 110 bits, the string counting its terminator, so the count
  // must round up to 14 bytes or the string read would run out.
  bf_read r(data, w.GetNumBytesWritten());
  EXPECT_EQ(r.ReadOneBit(), 1);
  EXPECT_EQ(r.ReadUBitLong(3), 5u);
  EXPECT_EQ(r.ReadSBitLong(10), -3);
  EXPECT_EQ(r.ReadByte(), 0xff);
  EXPECT_EQ(r.ReadLong(), -123456789);
  EXPECT_EQ(r.ReadFloat(), 0.9899999499320984f);
  char text[8];
  EXPECT_TRUE(r.ReadString(text, sizeof(text)));
  EXPECT_STREQ(text, "hi");
  EXPECT_FALSE(r.IsOverflowed());
}

TEST(BitBuf, ByteAlignedFieldsLayOutAsBytes) {
  unsigned char data[6] = {};
  bf_write w(data, sizeof(data));
  w.WriteByte(0xab);
  w.WriteLong(0x01020304);
  // The long goes out low byte first, and the sixth byte shows that nothing was written past it.
  const unsigned char expected[] = {0xab, 0x04, 0x03, 0x02, 0x01, 0x00};
  EXPECT_EQ(memcmp(data, expected, sizeof(expected)), 0);
  EXPECT_EQ(w.GetNumBytesWritten(), 5);
}

TEST(BitBuf, OverflowStopsAtTheEnd) {
  unsigned char guard[4] = {0x55, 0, 0, 0x55};
  bf_write w(guard + 1, 2);
  w.WriteShort(0xffff);
  // The short has used all 16 bits, so this single bit has no room and must raise the overflow
  // flag.
  w.WriteOneBit(1);
  EXPECT_TRUE(w.IsOverflowed());
  EXPECT_EQ(guard[0], 0x55);
  EXPECT_EQ(guard[3], 0x55);

  bf_read r(guard + 1, 2);
  EXPECT_EQ(r.ReadWord(), 0xffff);
  EXPECT_EQ(r.ReadLong(), 0);
  EXPECT_TRUE(r.IsOverflowed());
  char text[4];
  // Both bytes are 0xff, so the data ends before a terminator turns up, although text still has
  // room.
  bf_read unterminated(guard + 1, 2);
  EXPECT_FALSE(unterminated.ReadString(text, sizeof(text)));
}

}  // namespace

namespace {

// Every width at every bit offset reads back what was written, and leaves the bits around it.
TEST(BitBuf, EveryWidthAtEveryOffset) {
  for (int offset = 0; offset < 8; ++offset) {
    for (int bits = 1; bits <= 32; ++bits) {
      SCOPED_TRACE(testing::Message() << "offset " << offset << ", " << bits << " bits");
      unsigned char data[8];
      memset(data, 0xa5, sizeof(data));
      // Keeps the top bits of the pattern, so the field's highest bit is set at each width: 3 bits
      // give 6, 32 bits give the whole value. The shift stays within 0..31.
      const uint32_t value = 0xdeadbeefu >> (32 - bits);
      bf_write w(data, sizeof(data));
      for (int i = 0; i < offset; ++i) w.WriteOneBit((0xa5 >> i) & 1);
      w.WriteUBitLong(value, bits);
      bf_read r(data, sizeof(data));
      for (int i = 0; i < offset; ++i) ASSERT_EQ(r.ReadOneBit(), (0xa5 >> i) & 1);
      ASSERT_EQ(r.ReadUBitLong(bits), value) << offset << " " << bits;
      // The bits after the field are as they were.
      const int end = offset + bits;
      // The longest field ends at bit 39 (offset 7, 32 bits), so some background is left to check
      // in each case.
      for (int bit = end; bit < 64; ++bit) ASSERT_EQ((data[bit >> 3] >> (bit & 7)) & 1, (0xa5 >> (bit & 7)) & 1);
    }
  }
}

}  // namespace
