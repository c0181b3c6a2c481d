// The engine's save and load commands: the server's saved data in <game dir>/save/NAME.sav (see
// savefile.h). A save is written beside the old file and then put in its place, so a failed
// save keeps the previous one; a load checks the whole file before the server sees it, and the
// server checks its data before it applies any of it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine_internal.h"
#include "savefile.h"
#include "tier0/dbg.h"
#include "tier1/bitbuf.h"
#include "tier1/regularfile.h"

namespace {

std::string SavePath(const std::string& gameDir, const char* name) {
  std::string path = gameDir + "/save/" + name;
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".sav") != 0) path += ".sav";
  return path;
}

// Reads until the end of the file or until `bytes` is full, and keeps what was read.
bool ReadUpTo(int fd, std::vector<unsigned char>* bytes) {
  size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<size_t>(n);
  }
  bytes->resize(got);
  return true;
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;  // a write that takes nothing would never end
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Puts the header and data at `path` so that `path` is at every moment either its old whole
// file or the new one, even with other writers of the same name: the file is written under a
// name of this writer's own (NAME.sav.tmp.XXXXXX, which no load reads), flushed to disk,
// renamed over `path`, and then the folder is flushed so the rename lasts (a failure of that
// last step only warns: the new file is in place). False, with errno set and nothing left
// behind, when any of it fails before the rename.
bool ReplaceFile(const std::string& folder, const std::string& path, const unsigned char* header, size_t headerSize,
                 const unsigned char* data, size_t size) {
  std::string temp = path + ".tmp.XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; a saved game gets the usual permissions.
  const mode_t mask = umask(0);
  umask(mask);
  bool ok =
      fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, header, headerSize) && WriteAll(fd, data, size) && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    errno = error;
    return false;
  }
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0 || fsync(dir) != 0) {
    Warning("save: %s is in place, but its folder could not be flushed to disk: %s\n", path.c_str(), strerror(errno));
  }
  if (dir >= 0) close(dir);
  return true;
}

// What a failed save leaves: the words that end its warning.
const char* KeptNote(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored) ? "; the old file is kept" : "";
}

}  // namespace

void CEngineHost::Impl::SaveGame(const char* name) {
  if (NameHoldsPath(name)) {
    Warning("save: refusing \"%s\": a saved game's name may not hold a path\n", name);
    return;
  }
  const std::string path = SavePath(gameDir, name);
  if (!serverDLL) {
    Warning("save: no game is running; %s not written\n", path.c_str());
    return;
  }
  std::vector<unsigned char> data(kMaxSaveData);
  bf_write out(data.data(), static_cast<int>(data.size()));
  side = Side::Server;
  const bool saved = serverDLL->SaveGame(out);
  side = Side::Engine;
  if (!saved) {
    Warning("save: %s not written%s\n", path.c_str(), KeptNote(path));
    return;
  }
  data.resize(static_cast<size_t>(out.GetNumBytesWritten()));
  unsigned char header[kSaveHeaderBytes];
  WriteSaveHeader(header, data.data(), data.size());

  std::error_code ignored;
  const std::string folder = gameDir + "/save";
  std::filesystem::create_directories(folder, ignored);
  if (!ReplaceFile(folder, path, header, sizeof(header), data.data(), data.size())) {
    const int error = errno;
    Warning("save: can't write %s: %s%s\n", path.c_str(), strerror(error), KeptNote(path));
    return;
  }
  Msg("Saved %s\n", path.c_str());
}

void CEngineHost::Impl::LoadGame(const char* name) {
  if (NameHoldsPath(name)) {
    Warning("load: refusing \"%s\": a saved game's name may not hold a path\n", name);
    return;
  }
  const std::string path = SavePath(gameDir, name);
  struct stat info = {};
  const int fd = OpenRegularFile(path, &info);
  if (fd == -2) {
    Warning("load: refusing %s: it is %s, not a saved game\n", path.c_str(), FileKind(info.st_mode));
    return;
  }
  if (fd < 0) {
    Warning("load: can't open %s: %s\n", path.c_str(), errno == ENOENT ? "no such saved game" : strerror(errno));
    return;
  }
  // One byte more than the largest saved game, so that an oversized file shows.
  std::vector<unsigned char> bytes(kSaveHeaderBytes + kMaxSaveData + 1);
  const bool read = ReadUpTo(fd, &bytes);
  const int readError = errno;
  close(fd);
  if (!read) {
    Warning("load: can't read %s: %s\n", path.c_str(), strerror(readError));
    return;
  }
  const unsigned char* data = nullptr;
  size_t size = 0;
  char error[160];
  if (!ParseSaveFile(bytes.data(), bytes.size(), &data, &size, error, sizeof(error))) {
    Warning("load: %s %s; nothing was loaded\n", path.c_str(), error);
    return;
  }
  if (!serverDLL) {
    Warning("load: no game is running; %s not loaded\n", path.c_str());
    return;
  }
  bf_read in(data, static_cast<int>(size));
  side = Side::Server;
  const bool restored = serverDLL->RestoreGame(in);
  side = Side::Engine;
  if (!restored) {
    Warning("load: %s does not fit this game; nothing was loaded\n", path.c_str());
    return;
  }
  RestoreClient();
  Msg("Loaded %s\n", path.c_str());
}
