/*
 * Opens files for reading and turns away whatever is not a regular file. OpenRegularFile gives a
 * descriptor that the caller must close, -1 on a failure or -2 for the wrong kind, and the stream
 * version turns these into a FILE* or a message.
 */
#include "tier1/regularfile.h"

#include <fcntl.h>
#include <unistd.h>

int OpenRegularFile(const std::string& path, struct stat* info) {
  // Not blocking: opening a pipe with no writer would wait for one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, info) != 0) {
    // close may change errno, so the value from fstat is kept for the caller.
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(info->st_mode)) {
    close(fd);
    return -2;
  }
  return fd;
}

const char* FileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

FILE* OpenRegularFileStream(const char* path, std::string* error) {
  struct stat info = {};
  const int fd = path ? OpenRegularFile(path, &info) : -1;
  if (fd == -2) {
    if (error) *error = std::string("it is ") + FileKind(info.st_mode) + ", not a regular file";
    return nullptr;
  }
  FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
  if (!file) {
    // A failed fdopen does not take over the descriptor.
    if (fd >= 0) close(fd);
    if (error) *error = "cannot open the file";
  }
  return file;
}
