// One user command: what the player asked for during one tick.
#pragma once

#include "mathlib/vector.h"

#define IN_ATTACK (1 << 0)
#define IN_JUMP (1 << 1)
#define IN_DUCK (1 << 2)
#define IN_FORWARD (1 << 3)
#define IN_BACK (1 << 4)
#define IN_USE (1 << 5)
#define IN_MOVELEFT (1 << 9)
#define IN_MOVERIGHT (1 << 10)
#define IN_SPEED (1 << 17)

struct CUserCmd {
  int command_number = 0;
  int tick_count = 0;
  QAngle viewangles;
  float forwardmove = 0.0f;
  float sidemove = 0.0f;
  float upmove = 0.0f;
  int buttons = 0;
  unsigned char impulse = 0;
};
