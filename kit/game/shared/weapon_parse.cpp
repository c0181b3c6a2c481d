/*
 * Turns a weapon's key-value script into a FileWeaponInfo_t. The path comes from the -game
 * directory and the class name; the values are gathered in a local record, which is copied to the
 * caller once everything has been read.
 */
#include "weapon_parse.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "tier0/dbg.h"
#include "tier0/icommandline.h"
#include "tier1/KeyValues.h"

namespace {

// The script's names for the shoot sounds, in WeaponSound_t order.
constexpr const char* kShootSoundKeys[NUM_SHOOT_SOUND_TYPES] = {
    "empty", "single_shot", "single_shot_npc", "double_shot", "reload", "melee_miss", "melee_hit", "special1"};

// Text that does not fit is cut to size - 1 characters and still terminated.
void CopyString(char* out, size_t size, const char* text) { snprintf(out, size, "%s", text); }

// "None" in a script means no ammo at all.
void CopyAmmoName(char* out, size_t size, const char* text) {
  // The match is case-sensitive: "none" would be kept as an ammo name.
  CopyString(out, size, strcmp(text, "None") == 0 ? "" : text);
}

}  // namespace

bool ReadWeaponDataFromFile(const char* className, FileWeaponInfo_t* out) {
  // Holds "scripts/" and a class name of up to 87 characters; a longer one is cut, and the path
  // with it.
  char relative[MAX_WEAPON_STRING + 16];
  snprintf(relative, sizeof(relative), "scripts/%s", className);
  const std::string path = std::string(CommandLine()->ParmValue("-game", ".")) + "/" + relative + ".txt";

  KeyValues script("WeaponData");
  std::string error;
  if (!script.LoadFromFile(path.c_str(), &error)) {
    DevMsg("%s.txt: %s\n", relative, error.c_str());
    return false;
  }
  FileWeaponInfo_t info;
  CopyString(info.szClassName, sizeof(info.szClassName), className);
  CopyString(info.szPrintName, sizeof(info.szPrintName), script.GetString("printname", className));
  CopyString(info.szViewModel, sizeof(info.szViewModel), script.GetString("viewmodel"));
  CopyString(info.szWorldModel, sizeof(info.szWorldModel), script.GetString("playermodel"));
  info.iSlot = script.GetInt("bucket", 0);
  info.iPosition = script.GetInt("bucket_position", 0);
  info.iMaxClip1 = script.GetInt("clip_size", WEAPON_NOCLIP);
  info.iMaxClip2 = script.GetInt("clip2_size", WEAPON_NOCLIP);
  // The clip sizes must be read first: clip_size 18 without default_clip gives 18 here, and with
  // neither key both are WEAPON_NOCLIP.
  info.iDefaultClip1 = script.GetInt("default_clip", info.iMaxClip1);
  info.iDefaultClip2 = script.GetInt("default_clip2", info.iMaxClip2);
  CopyAmmoName(info.szAmmo1, sizeof(info.szAmmo1), script.GetString("primary_ammo"));
  CopyAmmoName(info.szAmmo2, sizeof(info.szAmmo2), script.GetString("secondary_ammo"));
  // Without this block the sound names stay empty, and the script still loads.
  if (const KeyValues* sounds = script.FindKey("SoundData")) {
    for (int i = 0; i < NUM_SHOOT_SOUND_TYPES; ++i) {
      CopyString(info.aShootSounds[i], sizeof(info.aShootSounds[i]), sounds->GetString(kShootSoundKeys[i]));
    }
  }
  *out = info;
  return true;
}
