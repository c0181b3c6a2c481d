// logic_playerproxy: the map's handle on the player. It fires the player's flashlight outputs
// and passes the map's flashlight drain inputs to the player.
#pragma once

#include "baseentity.h"
#include "ehandle.h"
#include "entityoutput.h"

class CHL2_Player;

class CLogicPlayerProxy : public CBaseEntity {
 public:
  bool AcceptInput(const char* inputName, CBaseEntity* activator, CBaseEntity* caller, const char* value) override;
  CBaseEntityOutput* FindNamedOutput(const char* name) override;

  CBaseEntityOutput m_OnFlashlightOn{"OnFlashlightOn"};
  CBaseEntityOutput m_OnFlashlightOff{"OnFlashlightOff"};
  CHandle<CHL2_Player> m_hPlayer;  // the player that found this proxy
};
