// The flashlight weapon's script as the tests arm it, and what a weapon spawned from it holds.
#pragma once

#include <string>

#include "json.h"

// Where a game directory holds the weapon's script.
inline constexpr const char* kWeaponScriptFile = "scripts/weapon_flashlight.txt";

// A script whose every value differs from the base weapon's defaults, so that a field that
// is not carried over shows.
inline constexpr const char* kArmedScript = R"(WeaponData
{
  "printname"       "Flashlight"
  "viewmodel"       "models/weapons/v_test.mdl"
  "playermodel"     "models/weapons/w_test.mdl"   // any model: the box stays fixed
  "clip_size"       "8"
  "default_clip"    "5"
  "clip2_size"      "3"
  "default_clip2"   "2"
  "primary_ammo"    "Pistol"
  "secondary_ammo"  "SMG1"
  SoundData { "single_shot" "Test.Single" }
}
)";

// What a weapon spawned from kArmedScript holds.
struct ArmedWeaponFields {
  static constexpr int state = 0;
  static constexpr int primaryAmmoType = 1;    // "Pistol"
  static constexpr int secondaryAmmoType = 2;  // "SMG1"
  static constexpr int clip1 = 5;
  static constexpr int clip2 = 2;
};

// How many entries of the trace's "client.entities" have the class name.
inline int CountClientEntities(const Json& trace, const std::string& className) {
  const Json& entities = trace["client.entities"];
  int count = 0;
  for (size_t i = 0; i < entities.size(); ++i) count += entities.at(i)["class"].AsString() == className;
  return count;
}
