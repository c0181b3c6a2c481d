// The ammo definitions: every ammo type by name. A weapon holds the index of its type, -1 for
// none.
#pragma once

class CAmmoDef {
 public:
  // The index of the named type, or -1 when there is no such type (case ignored).
  int Index(const char* name) const;
  int NumAmmoTypes() const;
  const char* Name(int index) const;
};

CAmmoDef* GetAmmoDef();
