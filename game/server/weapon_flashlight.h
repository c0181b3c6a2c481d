// CWeaponFlashlight: the flashlight weapon, "weapon_flashlight". The base weapon, except that it
// always counts as having ammo, has a fixed collision box, and is networked under its own class
// "CWeaponFlashlight" with DT_WeaponFlashlight, which carries just the base weapon's table.
#pragma once

#include "basecombatweapon.h"

class SendProp;
class SendTable;

class CWeaponFlashlight : public CBaseCombatWeapon {
 public:
  ServerClass* ServerNetworkClass() override;
  // The base weapon's spawn, then the collision box.
  void Spawn() override;
  void PrecacheAssets() override;
  bool HasUsableAmmo() override;
};

namespace DT_WeaponFlashlight {
extern SendTable g_SendTable;
// Fills the properties on the first call; sets the table on every call.
int BuildSendTable();
}  // namespace DT_WeaponFlashlight
