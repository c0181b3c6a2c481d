// The engine's global time values, one set for the server and one for the client.
#pragma once

struct CGlobalVars {
  float realtime = 0.0f;
  int framecount = 0;
  float curtime = 0.0f;    // while a command is processed or predicted: tick base x interval
  float frametime = 0.0f;  // one tick interval, or 0 while paused
  float interval_per_tick = 0.015f;
  int tickcount = 0;
  int maxClients = 1;
};

// The module's own set, which the engine hands to the module's game interface when it starts.
extern CGlobalVars* gpGlobals;
