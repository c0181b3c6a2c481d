// C_BaseCombatWeapon: the kit's client base weapon, received through DT_BaseCombatWeapon. Its
// script is read under the entity's class name when it first arrives.
#pragma once

#include "c_baseanimating.h"
#include "weapon_parse.h"

class RecvTable;

class C_BaseCombatWeapon : public C_BaseAnimating {
 public:
  C_BaseCombatWeapon();
  ~C_BaseCombatWeapon() override;

  datamap_t* PredictionMap() override { return &m_PredMap; }
  void PostDataUpdate(DataUpdateType_t updateType) override;
  // Reads the weapon script and precaches the models it names.
  virtual void PrecacheAssets();

  const FileWeaponInfo_t& GetWpnData() const { return m_WeaponInfo; }
  bool HasWeaponScript() const { return m_bScriptRead; }

  static datamap_t m_PredMap;

 public:
  int m_iState = 0;
  int m_iPrimaryAmmoType = -1;
  int m_iSecondaryAmmoType = -1;
  int m_iClip1 = -1;
  int m_iClip2 = -1;

 private:
  FileWeaponInfo_t m_WeaponInfo;
  bool m_bScriptRead = false;
};

namespace DT_BaseCombatWeapon {
extern RecvTable g_RecvTable;
}
