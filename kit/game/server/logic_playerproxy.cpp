/*
 * Turns the map's two drain inputs into a scale on the player and looks up the flashlight outputs
 * by name, ignoring case.
 */
#include "logic_playerproxy.h"

#include <strings.h>

#include <initializer_list>

#include "entityfactory.h"
#include "hl2_convars.h"
#include "hl2_player.h"

LINK_ENTITY_TO_CLASS(logic_playerproxy, CLogicPlayerProxy);

bool CLogicPlayerProxy::AcceptInput(const char* inputName, CBaseEntity* activator, CBaseEntity* caller,
                                    const char* value) {
  const bool slow = strcasecmp(inputName, "SetFlashlightSlowDrain") == 0;
  if (slow || strcasecmp(inputName, "SetFlashlightNormalDrain") == 0) {
    CHL2_Player* player = m_hPlayer.Get();
    // Until a player has looked for this proxy m_hPlayer is empty, so the local player is used.
    if (!player) player = static_cast<CHL2_Player*>(UTIL_GetLocalPlayer());
    if (player) player->m_flFlashlightPowerDrainScale = slow ? hl2_darkness_flashlight_factor.GetFloat() : 1.0f;
    // The input counts as handled even when there is no player to change.
    return true;
  }
  return CBaseEntity::AcceptInput(inputName, activator, caller, value);
}

CBaseEntityOutput* CLogicPlayerProxy::FindNamedOutput(const char* name) {
  for (CBaseEntityOutput* output : {&m_OnFlashlightOn, &m_OnFlashlightOff}) {
    if (strcasecmp(output->GetName(), name) == 0) return output;
  }
  return nullptr;
}
