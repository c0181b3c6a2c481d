// The player's movement, one routine compiled into both modules: true movement on the server,
// prediction of the local player on the client. What differs between the two builds is in
// movehooks.h.
#pragma once

#include "ehandle.h"
#include "mathlib/vector.h"
#include "movehooks.h"
#include "movetrace.h"
#include "usercmd.h"

// The per-command movement record: what the command asks for, and the player's position and
// velocity as the movement works on them.
struct CMoveData {
  QAngle m_vecViewAngles;
  float m_flForwardMove = 0.0f;
  float m_flSideMove = 0.0f;
  float m_flUpMove = 0.0f;
  int m_nButtons = 0;
  int m_nOldButtons = 0;
  float m_flMaxSpeed = 0.0f;
  Vector m_vecVelocity;
  Vector m_vecAbsOrigin;
  Vector m_outWishVel;  // the wish velocity of this command, added up by the walk
};

class IGameMovement {
 public:
  virtual void ProcessMovement(CBasePlayer* player, CMoveData* move) = 0;

 protected:
  ~IGameMovement() = default;
};

class CGameMovement : public IGameMovement {
 public:
  // The player's box relative to its origin (at its feet).
  static constexpr Vector kPlayerMins{-16.0f, -16.0f, 0.0f};
  static constexpr Vector kPlayerMaxs{16.0f, 16.0f, 72.0f};
  static constexpr float kStepSize = 18.0f;

  virtual ~CGameMovement() = default;

  // One movement step of the player with the move data.
  void ProcessMovement(CBasePlayer* player, CMoveData* move) override;

  // The parts of a movement step, on the current player and move data. SetCurrent lets tests
  // and benchmarks run one part alone.
  void SetCurrent(CBasePlayer* player, CMoveData* move);
  virtual void PlayerMove();
  virtual void CheckParameters();
  virtual void DecayPunchAngle();
  // Walk-mode movement (move types 1 and 2): water jump, water, jump, friction, then the
  // ground walk or the air step.
  virtual void WalkModeMove();
  // Defined in game/shared/gamemovement_viewbob.cpp: the ground walk, with the view bob first.
  virtual void GroundMove();
  virtual void AirMove();
  virtual void WaterMove();
  virtual void WaterJump();
  virtual bool CheckJumpButton();
  virtual void Friction();
  virtual void Accelerate(const Vector& wishdir, float wishspeed, float accel);
  virtual void AirAccelerate(const Vector& wishdir, float wishspeed, float accel);
  virtual void StepMove(const Vector& dest, const trace_t& trace);
  virtual void StayOnGround();
  // Slides along what it hits for the rest of the frame time; the number of surfaces hit.
  int TryPlayerMove();
  // Finds the ground under the player.
  void CategorizePosition();
  void StartGravity();
  void FinishGravity();

  unsigned int PlayerSolidMask(bool brushOnly = false) const;
  void TracePlayerBBox(const Vector& start, const Vector& end, unsigned int mask, int collisionGroup,
                       trace_t& pm) const;

 protected:
  void SetGroundEntity(CBaseEntity* ground);

  CBasePlayer* player = nullptr;
  CMoveData* mv = nullptr;
};

extern IGameMovement* g_pGameMovement;

class ConVar;
extern ConVar sv_accelerate;

// The forward, right and up unit vectors of view angles (degrees).
void AngleVectors(const QAngle& angles, Vector* forward, Vector* right, Vector* up);
// Scales the vector to unit length (when it is not zero) and returns its old length.
float VectorNormalize(Vector& v);

// Fills the move record from the player and the command, runs the movement and writes the
// result back to the player; shared by the server's command runner and the client's prediction.
void RunPlayerMovement(CBasePlayer* player, const CUserCmd& cmd);
