// The engine's save and load commands: the server's saved data in <game dir>/save/NAME.sav (see
// savefile.h). A save is written beside the old file and then put in its place, so a failed
// save keeps the previous one; a load checks the whole file before the server sees it, and the
// server checks its data before it applies any of it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine_internal.h"
#include "savefile.h"
#include "tier0/dbg.h"
#include "tier1/bitbuf.h"

namespace {

std::string SavePath(const std::string& gameDir, const char* name) {
  std::string path = gameDir + "/save/" + name;
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".sav") != 0) path += ".sav";
  return path;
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
    Warning("save: %s not written\n", path.c_str());
    return;
  }
  data.resize(static_cast<size_t>(out.GetNumBytesWritten()));
  unsigned char header[kSaveHeaderBytes];
  WriteSaveHeader(header, data.data(), data.size());

  std::error_code ignored;
  std::filesystem::create_directories(gameDir + "/save", ignored);
  const std::string temp = path + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(header), sizeof(header));
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!file.flush()) {
      Warning("save: can't write %s\n", path.c_str());
      file.close();
      std::remove(temp.c_str());
      return;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    Warning("save: can't write %s\n", path.c_str());
    std::remove(temp.c_str());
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
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Warning("load: can't open %s: no such saved game\n", path.c_str());
    return;
  }
  // One byte more than the largest saved game, so that an oversized file shows.
  std::vector<unsigned char> bytes(kSaveHeaderBytes + kMaxSaveData + 1);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  if (file.bad()) {
    Warning("load: can't read %s\n", path.c_str());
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
