// Writes snapshots by hand in the engine's layout (see kit/engine/networking.h), for tests and
// fuzzing of the client's decoding of flashlight weapons.
#pragma once

#include <vector>

#include "tier1/bitbuf.h"

// DT_WeaponFlashlight's flattened properties, in table order.
struct WeaponValues {
  int state = 0;
  int primaryAmmoType = -1;
  int secondaryAmmoType = -1;
  int clip1 = -1;
  int clip2 = -1;
};

class SnapshotWriter {
 public:
  SnapshotWriter() : m_Data(4096), m_Buf(m_Data.data(), static_cast<int>(m_Data.size())) {}

  SnapshotWriter& Entity(int entnum, int serial, int classIndex, const WeaponValues& v) {
    Header(entnum, false);
    m_Buf.WriteUBitLong(static_cast<uint32_t>(serial), 32);
    m_Buf.WriteUBitLong(static_cast<uint32_t>(classIndex), 16);
    m_Buf.WriteUBitLong(static_cast<uint32_t>(v.state), 3);
    for (int value : {v.primaryAmmoType, v.secondaryAmmoType, v.clip1, v.clip2}) m_Buf.WriteSBitLong(value, 32);
    return *this;
  }
  SnapshotWriter& Remove(int entnum) {
    Header(entnum, true);
    return *this;
  }
  // The finished snapshot's bytes.
  std::vector<unsigned char> Bytes() {
    m_Buf.WriteOneBit(0);
    return {m_Data.begin(), m_Data.begin() + m_Buf.GetNumBytesWritten()};
  }

 private:
  void Header(int entnum, bool removed) {
    m_Buf.WriteOneBit(1);
    m_Buf.WriteUBitLong(static_cast<uint32_t>(entnum), 16);
    m_Buf.WriteOneBit(removed ? 1 : 0);
  }

  std::vector<unsigned char> m_Data;
  bf_write m_Buf;
};
