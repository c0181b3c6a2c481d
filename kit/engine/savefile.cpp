/*
 * Builds and checks the 16-byte header in front of a saved game's data. WriteSaveHeader fills it
 * for a save; ParseSaveFile reads the same fields back and refuses the file at the first one that
 * does not fit.
 */
#include "savefile.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char kMagic[4] = {'K', 'S', 'A', 'V'};

void PutLittle(unsigned char* at, uint32_t value) {
  // Shifts make the byte order independent of the machine; version 1 is stored as 01 00 00 00.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t GetLittle(const unsigned char* at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(at[i]) << (8 * i);
  return value;
}

}  // namespace

uint32_t SaveChecksum(const unsigned char* data, size_t size) {
  // Empty data leaves this starting value as its checksum.
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

void WriteSaveHeader(unsigned char (&header)[kSaveHeaderBytes], const unsigned char* data, size_t size) {
  memcpy(header, kMagic, sizeof(kMagic));
  PutLittle(header + 4, kSaveVersion);
  PutLittle(header + 8, static_cast<uint32_t>(size));
  PutLittle(header + 12, SaveChecksum(data, size));
}

bool ParseSaveFile(const unsigned char* file, size_t fileSize, const unsigned char** data, size_t* size, char* error,
                   size_t errorSize) {
  if (fileSize < kSaveHeaderBytes) {
    // From 4 bytes up the magic can be compared: 10 bytes that start with KSAV are truncated, 10
    // others are not a saved game.
    if (fileSize >= sizeof(kMagic) && memcmp(file, kMagic, sizeof(kMagic)) != 0) {
      snprintf(error, errorSize, "is not a saved game");
    } else {
      snprintf(error, errorSize, "is truncated: %zu bytes, less than the %zu-byte header", fileSize, kSaveHeaderBytes);
    }
    return false;
  }
  if (memcmp(file, kMagic, sizeof(kMagic)) != 0) {
    snprintf(error, errorSize, "is not a saved game");
    return false;
  }
  const uint32_t version = GetLittle(file + 4);
  if (version != kSaveVersion) {
    snprintf(error, errorSize, "has version %u; this game reads version %u", version, kSaveVersion);
    return false;
  }
  const uint32_t length = GetLittle(file + 8);
  const size_t held = fileSize - kSaveHeaderBytes;
  if (length > kMaxSaveData) {
    snprintf(error, errorSize, "claims %u bytes of data, more than the %zu a saved game may hold", length,
             kMaxSaveData);
    return false;
  }
  if (held < length) {
    snprintf(error, errorSize, "is truncated: it holds %zu of its %u bytes of data", held, length);
    return false;
  }
  if (held > length) {
    snprintf(error, errorSize, "has %zu bytes after its %u bytes of data", held - length, length);
    return false;
  }
  // Comes after the length checks, so the hash covers exactly the bytes held and reads none past
  // the file.
  if (SaveChecksum(file + kSaveHeaderBytes, length) != GetLittle(file + 12)) {
    snprintf(error, errorSize, "is damaged: its checksum does not match its data");
    return false;
  }
  *data = file + kSaveHeaderBytes;
  *size = length;
  // The result points into the caller's buffer, which must therefore outlive it.
  return true;
}
