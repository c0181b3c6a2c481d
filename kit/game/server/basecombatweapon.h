// CBaseCombatWeapon: the kit's base weapon. Its script, read under the entity's class name,
// names its models, slot, clip, ammo and sounds; its send table is DT_BaseCombatWeapon.
#pragma once

#include "baseanimating.h"
#include "weapon_parse.h"

class SendTable;

// The weapon's state (m_iState).
#define WEAPON_NOT_CARRIED 0
#define WEAPON_IS_CARRIED_BY_PLAYER 1
#define WEAPON_IS_ACTIVE 2

class CBaseCombatWeapon : public CBaseAnimating {
 public:
  CBaseCombatWeapon();
  ~CBaseCombatWeapon() override;

  // Precaches, then sets the weapon up from its script: world model, clips, not carried.
  void Spawn() override;
  // Reads the script and looks up its ammo types; precaches what it names.
  virtual void PrecacheAssets();
  // Whether the weapon has ammo it can use: true for a weapon without ammo types.
  virtual bool HasUsableAmmo();
  bool HasPrimaryAmmo() const;
  bool HasSecondaryAmmo() const;

  const FileWeaponInfo_t& GetWpnData() const { return m_WeaponInfo; }
  bool HasWeaponScript() const { return m_bScriptRead; }

 public:
  CNetworkVar<int> m_iState{this, WEAPON_NOT_CARRIED};
  CNetworkVar<int> m_iPrimaryAmmoType{this, -1};
  CNetworkVar<int> m_iSecondaryAmmoType{this, -1};
  CNetworkVar<int> m_iClip1{this, WEAPON_NOCLIP};
  CNetworkVar<int> m_iClip2{this, WEAPON_NOCLIP};
  // Ammo carried outside the clips, for weapons on the ground.
  int m_iPrimaryAmmoCount = 0;
  int m_iSecondaryAmmoCount = 0;

 private:
  FileWeaponInfo_t m_WeaponInfo;
  bool m_bScriptRead = false;
};

namespace DT_BaseCombatWeapon {
extern SendTable g_SendTable;
}
