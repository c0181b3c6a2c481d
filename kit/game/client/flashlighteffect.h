// The player's flashlight as a projected light: a shadow-casting light of the shadow manager
// for as long as the light is lit.
#pragma once

#include "iclientshadowmgr.h"
#include "mathlib/vector.h"

class CFlashlightEffect {
 public:
  // Lights it at `origin` (its light is made the first time) or moves it there.
  void UpdateLight(const Vector& origin);
  void TurnOff();

  bool IsOn() const { return m_FlashlightHandle != CLIENTSHADOW_INVALID_HANDLE; }
  ClientShadowHandle_t GetShadowHandle() const { return m_FlashlightHandle; }

 private:
  ClientShadowHandle_t m_FlashlightHandle = CLIENTSHADOW_INVALID_HANDLE;
};
