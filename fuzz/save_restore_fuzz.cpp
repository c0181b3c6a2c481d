// Loading a saved game, with the real server code in-process: any bytes, as a whole file and as
// the server's data alone, are applied whole or refused whole. A refused load leaves every saved
// field of the player as it was and tells the network nothing; an applied one saves back to
// data that loads again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "eiface.h"
#include "engine.h"
#include "player.h"
#include "savefile.h"
#include "tier1/bitbuf.h"

namespace {

CEngineHost* g_pHost = nullptr;

std::vector<unsigned char> SavedData() {
  std::vector<unsigned char> data(kMaxSaveData);
  bf_write out(data.data(), static_cast<int>(data.size()));
  if (!g_pHost->ServerDLL()->SaveGame(out)) std::abort();
  data.resize(static_cast<size_t>(out.GetNumBytesWritten()));
  return data;
}

void RestoreOnce(const unsigned char* data, size_t size) {
  CBasePlayer* player = UTIL_GetLocalPlayer();
  const std::vector<unsigned char> before = SavedData();
  const long notifications = player->NetworkChangeCount();
  bf_read in(data, static_cast<int>(size));
  if (g_pHost->ServerDLL()->RestoreGame(in)) {
    const std::vector<unsigned char> after = SavedData();
    bf_read again(after.data(), static_cast<int>(after.size()));
    if (!g_pHost->ServerDLL()->RestoreGame(again) || SavedData() != after) std::abort();
  } else if (SavedData() != before || player->NetworkChangeCount() != notifications) {
    std::abort();  // a partial restore
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Never destroyed: at exit the server code's statics go before a static host would.
  g_pHost = new CEngineHost;
  EngineOptions options;
  options.args = {"engine", "-game", GAME_CONTENT_DIR, "-quiet"};
  options.serverFactory = CreateInterface;
  options.withClient = false;
  options.captureOutput = true;
  if (!g_pHost->Start(options)) std::abort();
  g_pHost->ExecuteNow("give item_suit");
  g_pHost->RunTick();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kSaveHeaderBytes + kMaxSaveData) return -1;
  const unsigned char* payload = nullptr;
  size_t payloadSize = 0;
  char error[160];
  if (ParseSaveFile(data, size, &payload, &payloadSize, error, sizeof(error))) RestoreOnce(payload, payloadSize);
  RestoreOnce(data, size);
  g_pHost->TakeOutput();
  return 0;
}
