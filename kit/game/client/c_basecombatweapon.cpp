/*
 * Loads a weapon's script when its entity is created, and describes the same five members twice:
 * for prediction and for receiving from the server. Both tables address the members by offset, so
 * a renamed or removed member must be changed in both.
 */
#include "c_basecombatweapon.h"

#include "dt_recv.h"
#include "precache.h"
#include "tier0/dbg.h"

C_BaseCombatWeapon::C_BaseCombatWeapon() = default;

C_BaseCombatWeapon::~C_BaseCombatWeapon() = default;

void C_BaseCombatWeapon::PostDataUpdate(DataUpdateType_t updateType) {
  // Later updates skip this, so the script is not read again for each one.
  if (updateType == DATA_UPDATE_CREATED) PrecacheAssets();
}

void C_BaseCombatWeapon::PrecacheAssets() {
  const char* className = GetClassname();
  // On failure HasWeaponScript stays false and no model is precached.
  if (!ReadWeaponDataFromFile(className, &m_WeaponInfo)) {
    Warning("Error reading weapon data file for: %s\n", className);
    return;
  }
  m_bScriptRead = true;
  PrecacheModel(m_WeaponInfo.szViewModel);
  PrecacheModel(m_WeaponInfo.szWorldModel);
}

namespace {

typedescription_t g_PredDesc[] = {
    {FIELD_INTEGER, "m_iState", NETVAR_OFFSET(C_BaseCombatWeapon, m_iState), 1, 0},
    {FIELD_INTEGER, "m_iPrimaryAmmoType", NETVAR_OFFSET(C_BaseCombatWeapon, m_iPrimaryAmmoType), 1, 0},
    {FIELD_INTEGER, "m_iSecondaryAmmoType", NETVAR_OFFSET(C_BaseCombatWeapon, m_iSecondaryAmmoType), 1, 0},
    {FIELD_INTEGER, "m_iClip1", NETVAR_OFFSET(C_BaseCombatWeapon, m_iClip1), 1, 0},
    {FIELD_INTEGER, "m_iClip2", NETVAR_OFFSET(C_BaseCombatWeapon, m_iClip2), 1, 0},
};

}  // namespace

// The 5 is the number of entries in g_PredDesc and must change with it.
constinit datamap_t C_BaseCombatWeapon::m_PredMap = {
    g_PredDesc, 5, "C_BaseCombatWeapon", &C_BaseAnimating::m_PredMap, false, false, 0};

namespace DT_BaseCombatWeapon {

RecvTable g_RecvTable;

namespace {

RecvProp g_Props[] = {
    RecvPropInt("m_iState", NETVAR_OFFSET(C_BaseCombatWeapon, m_iState), 4, SPROP_UNSIGNED),
    RecvPropInt("m_iPrimaryAmmoType", NETVAR_OFFSET(C_BaseCombatWeapon, m_iPrimaryAmmoType)),
    RecvPropInt("m_iSecondaryAmmoType", NETVAR_OFFSET(C_BaseCombatWeapon, m_iSecondaryAmmoType)),
    RecvPropInt("m_iClip1", NETVAR_OFFSET(C_BaseCombatWeapon, m_iClip1)),
    RecvPropInt("m_iClip2", NETVAR_OFFSET(C_BaseCombatWeapon, m_iClip2)),
};

// Exists for its initializer, which fills g_RecvTable during static initialization; it must stay
// below the table and the props it uses.
const bool g_Built = SetUpRecvTable(g_RecvTable, g_Props, "DT_BaseCombatWeapon");

}  // namespace
}  // namespace DT_BaseCombatWeapon
