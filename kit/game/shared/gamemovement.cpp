#include "gamemovement.h"

#ifdef CLIENT_DLL
#include "c_baseplayer.h"
#else
#include "player.h"
#endif

namespace {

class CGameMovementStub final : public IGameMovement {
 public:
  void ProcessMovement(CBasePlayer*, CMoveData*) override {}
};

CGameMovementStub g_GameMovement;

}  // namespace

IGameMovement* g_pGameMovement = &g_GameMovement;

void RunPlayerMovement(CBasePlayer* player, const CUserCmd& cmd) {
  CMoveData move;
  move.m_vecViewAngles = cmd.viewangles;
  move.m_flForwardMove = cmd.forwardmove;
  move.m_flSideMove = cmd.sidemove;
  move.m_flUpMove = cmd.upmove;
  move.m_nButtons = cmd.buttons;
  move.m_flMaxSpeed = player->m_flMaxspeed;
  move.m_vecVelocity = player->GetAbsVelocity();
  move.m_vecAbsOrigin = player->GetAbsOrigin();
  g_pGameMovement->ProcessMovement(player, &move);
  player->SetAbsOrigin(move.m_vecAbsOrigin);
  player->SetAbsVelocity(move.m_vecVelocity);
}
