/*
 * Sets a weapon up from the script named by its class and describes its networked fields in a send
 * table. Spawn precaches first, because that step reads the script and ammo types on which the
 * model and clips depend.
 */
#include "basecombatweapon.h"

#include "ammodef.h"
#include "dt_send.h"
#include "precache.h"
#include "tier0/dbg.h"

CBaseCombatWeapon::CBaseCombatWeapon() = default;

CBaseCombatWeapon::~CBaseCombatWeapon() = default;

void CBaseCombatWeapon::Spawn() {
  PrecacheAssets();
  // Without a script the model and clips keep their earlier values, but the state is still reset.
  if (m_bScriptRead) {
    SetModel(m_WeaponInfo.szWorldModel);
    // A maximum of WEAPON_NOCLIP marks a weapon without that clip, and it overrides the script's
    // default clip.
    m_iClip1 = m_WeaponInfo.iMaxClip1 == WEAPON_NOCLIP ? WEAPON_NOCLIP : m_WeaponInfo.iDefaultClip1;
    m_iClip2 = m_WeaponInfo.iMaxClip2 == WEAPON_NOCLIP ? WEAPON_NOCLIP : m_WeaponInfo.iDefaultClip2;
  }
  m_iState = WEAPON_NOT_CARRIED;
}

void CBaseCombatWeapon::PrecacheAssets() {
  // Cleared first, so a failed read or an unnamed ammo type leaves -1 instead of an old index.
  m_iPrimaryAmmoType = -1;
  m_iSecondaryAmmoType = -1;
  const char* className = GetClassname();
  if (!ReadWeaponDataFromFile(className, &m_WeaponInfo)) {
    Warning("Error reading weapon data file for: %s\n", className);
    return;
  }
  m_bScriptRead = true;
  if (m_WeaponInfo.szAmmo1[0]) {
    m_iPrimaryAmmoType = GetAmmoDef()->Index(m_WeaponInfo.szAmmo1);
    if (m_iPrimaryAmmoType == -1) {
      Msg("ERROR: Weapon (%s) using undefined primary ammo type (%s)\n", className, m_WeaponInfo.szAmmo1);
    }
  }
  if (m_WeaponInfo.szAmmo2[0]) {
    m_iSecondaryAmmoType = GetAmmoDef()->Index(m_WeaponInfo.szAmmo2);
    if (m_iSecondaryAmmoType == -1) {
      Msg("ERROR: Weapon (%s) using undefined secondary ammo type (%s)\n", className, m_WeaponInfo.szAmmo2);
    }
  }
  PrecacheModel(m_WeaponInfo.szViewModel);
  PrecacheModel(m_WeaponInfo.szWorldModel);
  for (const char* sound : m_WeaponInfo.aShootSounds) {
    if (sound[0]) PrecacheScriptSound(sound);
  }
}

bool CBaseCombatWeapon::HasPrimaryAmmo() const { return m_iClip1 > 0 || m_iPrimaryAmmoCount > 0; }

bool CBaseCombatWeapon::HasSecondaryAmmo() const { return m_iClip2 > 0 || m_iSecondaryAmmoCount > 0; }

bool CBaseCombatWeapon::HasUsableAmmo() {
  // Both types are also -1 when the script was not read or its ammo names are undefined, so such
  // weapons count as usable too.
  if (m_iPrimaryAmmoType < 0 && m_iSecondaryAmmoType < 0) return true;
  return HasPrimaryAmmo() || HasSecondaryAmmo();
}

namespace DT_BaseCombatWeapon {

SendTable g_SendTable;

namespace {

// The state travels as 3 unsigned bits, a range of 0 to 7, which holds the states 0 to 2. A state
// above 7 would need more bits.
SendProp g_Props[] = {
    SendPropInt("m_iState", NETVAR_OFFSET(CBaseCombatWeapon, m_iState), 4, 3, SPROP_UNSIGNED),
    SendPropInt("m_iPrimaryAmmoType", NETVAR_OFFSET(CBaseCombatWeapon, m_iPrimaryAmmoType)),
    SendPropInt("m_iSecondaryAmmoType", NETVAR_OFFSET(CBaseCombatWeapon, m_iSecondaryAmmoType)),
    SendPropInt("m_iClip1", NETVAR_OFFSET(CBaseCombatWeapon, m_iClip1)),
    SendPropInt("m_iClip2", NETVAR_OFFSET(CBaseCombatWeapon, m_iClip2)),
};

// The initializer fills the table during static initialization; g_SendTable is defined above it
// and so is constructed first.
const bool g_Built = SetUpSendTable(g_SendTable, g_Props, "DT_BaseCombatWeapon");

}  // namespace
}  // namespace DT_BaseCombatWeapon
