// The saved-game file: a 16-byte header, then the server's data.
//   bytes 0-3    "KSAV"
//   bytes 4-7    format version (little-endian), kSaveVersion
//   bytes 8-11   length of the data in bytes (little-endian)
//   bytes 12-15  FNV-1a (32 bits) of the data (little-endian)
//   bytes 16...  the data: exactly that many bytes, nothing after them
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kSaveVersion = 1;
constexpr size_t kSaveHeaderBytes = 16;
constexpr size_t kMaxSaveData = 64 * 1024;

uint32_t SaveChecksum(const unsigned char* data, size_t size);
void WriteSaveHeader(unsigned char (&header)[kSaveHeaderBytes], const unsigned char* data, size_t size);

// Checks a whole file. On success points `data` and `size` at its data and returns true;
// otherwise writes what is wrong into `error` (a phrase that follows the file's name).
bool ParseSaveFile(const unsigned char* file, size_t fileSize, const unsigned char** data, size_t* size, char* error,
                   size_t errorSize);
