// The suit-powered flashlight mode belongs to the original game directories; every other game,
// this one included, runs the flashlight on its battery.
#include <cstring>

#include "hl2_player.h"
#include "tier0/icommandline.h"

namespace {

constexpr size_t kMaxGameDirLength = 260;

bool g_bModeDecided = false;
bool g_bSuitPoweredFlashlight = false;

// The last path component; a separator at the very end stays part of the name.
const char* GameDirName(const char* path, size_t length) {
  for (size_t i = length - 1; i-- > 0;) {
    if (path[i] == '/' || path[i] == '\\') return path + i + 1;
  }
  return path;
}

}  // namespace

bool UsesSuitPoweredFlashlight() {
  if (g_bModeDecided) return g_bSuitPoweredFlashlight;
  const char* gameDir = CommandLine()->ParmValue("-game", "hl2");
  const size_t length = strlen(gameDir);
  // Too long for a path: answer for this call only.
  if (length > kMaxGameDirLength) return false;
  const char* name = length > 0 ? GameDirName(gameDir, length) : gameDir;
  g_bSuitPoweredFlashlight =
      strcmp(name, "hl2") == 0 || strcmp(name, "episodic") == 0 || strcmp(name, "lostcoast") == 0;
  g_bModeDecided = true;
  return g_bSuitPoweredFlashlight;
}

// Forgets the decision, so that one test process can try several game directories.
void ResetSuitPoweredFlashlightModeForTesting() { g_bModeDecided = false; }
