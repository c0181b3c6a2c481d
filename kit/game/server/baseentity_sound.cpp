// Sounds of entities: a sound plays only once it has been precached.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "baseentity.h"
#include "eiface.h"
#include "tier0/dbg.h"

extern IVEngineServer* engine;

namespace {

// Released when the module unloads.
std::set<std::string, std::less<>>& PrecachedSounds() {
  // The transparent std::less<> lets find take a string_view without building a std::string.
  static std::set<std::string, std::less<>> sounds;
  return sounds;
}

}  // namespace

// Precaching a name again changes nothing. Names are compared with case, unlike entity class
// names.
void CBaseEntity::PrecacheScriptSound(const char* soundName) { PrecachedSounds().emplace(soundName); }

bool CBaseEntity::IsSoundPrecached(const char* soundName) {
  return PrecachedSounds().find(std::string_view(soundName)) != PrecachedSounds().end();
}

void CBaseEntity::EmitSound(const char* soundName, float /*soundTime*/, float* duration) {
  // Cleared before the precache check, so the caller reads 0 even when the sound is refused.
  if (duration) *duration = 0.0f;
  if (!IsSoundPrecached(soundName)) {
    Warning("EmitSound: sound \"%s\" is not precached\n", soundName);
    return;
  }
  char entity[16];
  // The index is -1 for an entity without an edict.
  snprintf(entity, sizeof(entity), "%d", entindex());
  engine->TraceEvents()->Event("sound", soundName, "value", entity);
}
