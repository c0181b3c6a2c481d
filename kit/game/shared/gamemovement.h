// The player's movement, one routine compiled into both modules: true movement on the server,
// prediction of the local player on the client.
#pragma once

#include "mathlib/vector.h"
#include "usercmd.h"

#ifdef CLIENT_DLL
class C_BasePlayer;
using CBasePlayer = C_BasePlayer;
#else
class CBasePlayer;
#endif

// The per-command movement record.
struct CMoveData {
  QAngle m_vecViewAngles;
  float m_flForwardMove = 0.0f;
  float m_flSideMove = 0.0f;
  float m_flUpMove = 0.0f;
  int m_nButtons = 0;
  float m_flMaxSpeed = 0.0f;
  Vector m_vecVelocity;
  Vector m_vecAbsOrigin;
};

class IGameMovement {
 public:
  virtual void ProcessMovement(CBasePlayer* player, CMoveData* move) = 0;

 protected:
  ~IGameMovement() = default;
};

extern IGameMovement* g_pGameMovement;

// Fills the move record from the player and the command, runs the movement and writes the
// result back to the player; shared by the server's command runner and the client's prediction.
void RunPlayerMovement(CBasePlayer* player, const CUserCmd& cmd);
