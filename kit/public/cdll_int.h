// The client side's interfaces with the engine.
#pragma once

#include "itrace.h"
#include "tier1/interface.h"

struct CGlobalVars;
struct CUserCmd;
class ClientClass;
class bf_read;

#define VENGINE_CLIENT_INTERFACE_VERSION "VEngineClient014"
#define CLIENT_DLL_INTERFACE_VERSION "VClient017"

// The engine, as the client module sees it.
class IVEngineClient {
 public:
  virtual bool IsPaused() = 0;
  virtual int GetLocalPlayer() = 0;  // entity index of the local player
  virtual ITraceEvents* TraceEvents() = 0;

 protected:
  ~IVEngineClient() = default;
};

// The client module's interface.
class IBaseClientDLL {
 public:
  // 0 (after a message naming what is missing) when the module cannot start.
  virtual int Init(CreateInterfaceFn appSystemFactory, CGlobalVars* globals) = 0;
  virtual void Shutdown() = 0;
  // Head of the module's list of client network classes.
  virtual ClientClass* GetAllClasses() = 0;
  // The level is up: the local player exists.
  virtual void LevelInitPostEntity() = 0;
  // Predicts one command for the local player, with the same time as the server's run of it.
  virtual void PredictCommand(const CUserCmd& cmd, bool paused) = 0;
  // A user message from the server, by name; false when the client does not know it.
  virtual bool DispatchUserMessage(const char* name, bf_read& msg) = 0;
  // A saved game was loaded and its entities have reached the client.
  virtual void OnRestore() = 0;
  // Once per client frame: HUD think and paint, shadow management.
  virtual void HudUpdate(bool active) = 0;
  // The module's keys of the trace's "client" object.
  virtual void WriteTrace(ITraceWriter& out) = 0;

 protected:
  ~IBaseClientDLL() = default;
};
