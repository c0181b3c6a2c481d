#include "c_weapon_flashlight.h"

#include <new>

#include "c_entityalloc.h"
#include "classmap.h"
#include "client_class.h"
#include "dt_recv.h"

// Start-up, in this order: the prediction map's field list, the class-map entry, the client
// network class record, the receive table's emptying, its first build. The emptying is constant
// initialisation, so it can never come after the build; the table's tear-down is registered in
// its place.

namespace {

// One empty description: the class predicts nothing of its own.
typedescription_t g_PredDesc[1] = {};

}  // namespace

constinit datamap_t C_WeaponFlashlight::m_PredMap = {
    nullptr, 0, "C_WeaponFlashlight", &C_BaseCombatWeapon::m_PredMap, false, false, 0};

namespace {

const bool g_PredMapFilled = [] {
  C_WeaponFlashlight::m_PredMap.dataDesc = g_PredDesc;
  C_WeaponFlashlight::m_PredMap.dataNumFields = 1;
  return true;
}();

const bool g_ClassMapEntry = [] {
  GetClassMap().Add("weapon_flashlight", "C_WeaponFlashlight", sizeof(C_WeaponFlashlight), CreateWeaponFlashlight);
  return true;
}();

ClientClass g_C_WeaponFlashlight_ClientClass("CWeaponFlashlight", C_WeaponFlashlight::CreateNetworked, nullptr,
                                             &DT_WeaponFlashlight::g_RecvTable);

}  // namespace

namespace DT_WeaponFlashlight {

constinit RecvTable g_RecvTable;

int BuildRecvTable() {
  // Written out, not with SetUpRecvTable, which takes a whole array: element 0 only stands in
  // front of the table's properties, and the table starts at element 1. The array is built on the
  // first call only; the table is set up on every call.
  static RecvProp props[] = {
      RecvPropInt("should_never_see_this", 0, 4, 0),
      RecvPropDataTable("baseclass", 0, 0, &DT_BaseCombatWeapon::g_RecvTable, DataTableRecvProxy_StaticDataTable),
  };
  g_RecvTable.Construct(&props[1], 1, "DT_WeaponFlashlight");
  return 1;
}

namespace {

const int g_Built = BuildRecvTable();

}  // namespace
}  // namespace DT_WeaponFlashlight

C_WeaponFlashlight::~C_WeaponFlashlight() = default;

datamap_t* C_WeaponFlashlight::PredictionMap() { return &m_PredMap; }

ClientClass* C_WeaponFlashlight::ClientNetworkClass() { return &g_C_WeaponFlashlight_ClientClass; }

C_BaseEntity* CreateWeaponFlashlight() {
  void* mem = AllocateClientEntity(sizeof(C_WeaponFlashlight));
  if (!mem) return nullptr;
  return new (mem) C_WeaponFlashlight;
}

IClientNetworkable* C_WeaponFlashlight::CreateNetworked(int entnum, int serialNum) {
  C_BaseEntity* entity = CreateWeaponFlashlight();
  if (!entity) return nullptr;
  entity->SetupNetworkedEntity(entnum, serialNum);
  return entity;
}
