// C_WeaponFlashlight: the client's flashlight weapon, made for each "CWeaponFlashlight" that the
// server networks and for the class name "weapon_flashlight". It is the base weapon under that
// name (which selects its script); it adds only its registrations.
#pragma once

#include "c_basecombatweapon.h"

class RecvTable;

class C_WeaponFlashlight : public C_BaseCombatWeapon {
 public:
  ~C_WeaponFlashlight() override;
  datamap_t* PredictionMap() override;
  ClientClass* ClientNetworkClass() override;

  // The client network class's create function: a new entity entered in the client entity list
  // at the number with the serial, or null when there is no memory.
  static IClientNetworkable* CreateNetworked(int entnum, int serialNum);

  static datamap_t m_PredMap;
};

// The class map's factory for "weapon_flashlight": a new entity, not in the entity list, or null.
C_BaseEntity* CreateWeaponFlashlight();

namespace DT_WeaponFlashlight {
extern RecvTable g_RecvTable;
// Fills the properties on the first call; sets the table up on every call. Returns 1.
int BuildRecvTable();
}  // namespace DT_WeaponFlashlight
