// A throw-away game directory for one test, holding a flashlight weapon script of the test's
// choosing (or none).
#pragma once

#include <string>
#include <vector>

#include "engine.h"
#include "json.h"

class TempGameDir {
 public:
  // `script` null: the directory has no weapon script at all.
  explicit TempGameDir(const char* script);
  ~TempGameDir();
  TempGameDir(const TempGameDir&) = delete;
  TempGameDir& operator=(const TempGameDir&) = delete;

  const std::string& Path() const { return m_Path; }
  // The options with this directory as the game directory.
  EngineOptions Select(EngineOptions options) const;

 private:
  std::string m_Path;
};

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
