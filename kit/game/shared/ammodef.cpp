/*
 * Maps ammo names to indices and back through one fixed table that is searched without regard to
 * case.
 */
#include "ammodef.h"

#include <strings.h>

namespace {

// A name's position is its index, so inserting or reordering entries changes the number that a
// weapon holds.
constexpr const char* kAmmoNames[] = {"AR2", "Pistol", "SMG1", "357", "XBowBolt", "Buckshot", "RPG_Round", "Grenade"};
constexpr int kNumAmmoTypes = sizeof(kAmmoNames) / sizeof(kAmmoNames[0]);

}  // namespace

int CAmmoDef::Index(const char* name) const {
  if (!name || !name[0]) return -1;
  for (int i = 0; i < kNumAmmoTypes; ++i) {
    if (strcasecmp(kAmmoNames[i], name) == 0) return i;
  }
  return -1;
}

int CAmmoDef::NumAmmoTypes() const { return kNumAmmoTypes; }

const char* CAmmoDef::Name(int index) const { return index >= 0 && index < kNumAmmoTypes ? kAmmoNames[index] : ""; }

CAmmoDef* GetAmmoDef() {
  static CAmmoDef def;
  return &def;
}
