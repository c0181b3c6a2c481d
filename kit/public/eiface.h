// The server side's interfaces with the engine.
#pragma once

#include <cstddef>

#include "edict.h"
#include "itrace.h"
#include "tier1/interface.h"

struct CGlobalVars;
struct CUserCmd;
class IRecipientFilter;
class bf_read;
class bf_write;
class ServerClass;

#define INTERFACEVERSION_VENGINESERVER "VEngineServer021"
#define INTERFACEVERSION_SERVERGAMEDLL "ServerGameDLL009"
#define INTERFACEVERSION_SERVERGAMECLIENTS "ServerGameClients004"

// The engine, as the server module sees it.
class IVEngineServer {
 public:
  virtual bool IsPaused() = 0;

  // Edicts: the engine's slots for networked entities.
  virtual edict_t* CreateEdict(int forceIndex = -1) = 0;
  virtual void RemoveEdict(edict_t* edict) = 0;
  virtual edict_t* PEntityOfEntIndex(int index) = 0;
  virtual int IndexOfEdict(const edict_t* edict) = 0;

  // Entity memory, zero-filled; null when none can be had.
  virtual void* PvAllocEntPrivateData(size_t size) = 0;
  virtual void FreeEntPrivateData(void* mem) = 0;

  // Runs console text as if typed (after the current command).
  virtual void ServerCommand(const char* text) = 0;

  virtual ITraceEvents* TraceEvents() = 0;

  // A finished user message: the engine delivers it to the recipients' clients after the
  // server frame.
  virtual void SendUserMessage(const IRecipientFilter& filter, const char* name, const void* data, int bytes) = 0;

 protected:
  ~IVEngineServer() = default;
};

// The server module's game interface.
class IServerGameDLL {
 public:
  // False (after a message naming what is missing) when the module cannot start.
  virtual bool DLLInit(CreateInterfaceFn engineFactory, CGlobalVars* globals) = 0;
  virtual void DLLShutdown() = 0;
  // Creates the world; removes every entity at shutdown.
  virtual void LevelInit(const char* mapName) = 0;
  virtual void LevelShutdown() = 0;
  // Head of the module's list of server network classes.
  virtual ServerClass* GetAllServerClasses() = 0;
  // Once per server tick, after the commands: entity think and the like.
  virtual void GameFrame(bool simulating) = 0;
  // The module's keys of the trace's "server" object.
  virtual void WriteTrace(ITraceWriter& out) = 0;
  // The game's saved state (the player's). False, after a warning saying why, when there is
  // nothing to save or it does not fit; a restore that returns false has changed nothing.
  virtual bool SaveGame(bf_write& out) = 0;
  virtual bool RestoreGame(bf_read& in) = 0;

 protected:
  ~IServerGameDLL() = default;
};

// The server module's handling of its clients (one here: the local player).
class IServerGameClients {
 public:
  // Creates and spawns the player; returns its edict, or null when it could not be made.
  virtual edict_t* ClientPutInServer(const char* playerName) = 0;
  // Runs the queued commands of one player: pre-think, movement, post-think each.
  virtual void ProcessUsercmds(edict_t* player, const CUserCmd* cmds, int numCmds, bool paused) = 0;

 protected:
  ~IServerGameClients() = default;
};
