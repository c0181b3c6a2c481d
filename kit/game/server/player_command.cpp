// The server's command runner: each processed command is pre-think, movement, post-think, with
// the engine's time set to the player's tick base.
#include "gamemovement.h"
#include "globalvars.h"
#include "player.h"

void CBasePlayer::RunCommand(const CUserCmd& cmd, bool paused) {
  gpGlobals->curtime = static_cast<float>(m_nTickBase) * gpGlobals->interval_per_tick;
  gpGlobals->frametime = paused ? 0.0f : gpGlobals->interval_per_tick;

  m_pCurrentCommand = &cmd;
  m_nButtons = cmd.buttons;
  if (cmd.impulse) m_nImpulse = cmd.impulse;
  m_angEyeAngles = cmd.viewangles;

  PreCommandThink();
  RunPlayerMovement(this, cmd);
  PostThink();

  m_pCurrentCommand = nullptr;
  if (!paused) ++m_nTickBase;
}
