#include "weapon_flashlight.h"

#include "dt_send.h"
#include "entityfactory.h"
#include "server_class.h"
#include "util.h"

namespace {

// The collision box around the origin, whatever model the script names.
constexpr Vector kCollisionMins(-16.0f, -16.0f, -16.0f);
constexpr Vector kCollisionMaxs(16.0f, 16.0f, 16.0f);

}  // namespace

// Start-up, in this order: the factory under its class name, the network class record, the
// send table's clearing, its first build. The clearing is constant initialisation, so it can
// never come after the build; its tear-down is registered here, before the properties' in the
// build, so at unload the properties go first.
LINK_ENTITY_TO_CLASS(weapon_flashlight, CWeaponFlashlight);

namespace {

ServerClass g_CWeaponFlashlight_ClassReg("CWeaponFlashlight", &DT_WeaponFlashlight::g_SendTable);

}  // namespace

namespace DT_WeaponFlashlight {

constinit SendTable g_SendTable;

int BuildSendTable() {
  // Written out, not with SetUpSendTable, which takes a whole array: element 0 only stands in
  // front of the table's properties, and the table starts at element 1. The array is built on the
  // first call only and registers its tear-down then (at unload element 1, then element 0, then
  // the table); the table is set on every call.
  static SendProp props[] = {
      SendPropInt("should_never_see_this", 0, 4, -1, 0),
      SendPropDataTable("baseclass", 0, &DT_BaseCombatWeapon::g_SendTable, SendProxy_DataTableToDataTable),
  };
  g_SendTable.Construct(&props[1], 1, "DT_WeaponFlashlight");
  return 1;
}

namespace {

const int g_Built = BuildSendTable();

}  // namespace
}  // namespace DT_WeaponFlashlight

ServerClass* CWeaponFlashlight::ServerNetworkClass() { return &g_CWeaponFlashlight_ClassReg; }

void CWeaponFlashlight::Spawn() {
  CBaseCombatWeapon::Spawn();
  UTIL_SetCollisionBox(this, kCollisionMins, kCollisionMaxs);
}

void CWeaponFlashlight::PrecacheAssets() { CBaseCombatWeapon::PrecacheAssets(); }

bool CWeaponFlashlight::HasUsableAmmo() { return true; }
