// Opening a file that is read whole (a script, a layout, a saved game): only a regular file, once
// links are followed, so that a device or a pipe can neither hang the reader nor fill the memory.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

// Opens `path` for reading, without waiting for a pipe's writer. On success returns the
// descriptor and fills `info`. Returns -1 when the file cannot be opened (errno says why) and
// -2 when it is not a regular file (`info` then says what it is).
int OpenRegularFile(const std::string& path, struct stat* info);

// "a directory", "a device", "a pipe", "a socket" or "not a regular file".
const char* FileKind(mode_t mode);

// OpenRegularFile as a stdio stream; null with `error` saying why ("cannot open the file", or
// "it is a pipe, not a regular file").
FILE* OpenRegularFileStream(const char* path, std::string* error);
