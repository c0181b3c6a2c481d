// The engine host's state, shared by its source files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cdll_int.h"
#include "commandqueue.h"
#include "eiface.h"
#include "engine.h"
#include "globalvars.h"
#include "mdlcache.h"
#include "networking.h"
#include "trace.h"
#include "usercmd.h"
#include "usermessagequeue.h"

// Which module the engine is calling into, for the "side" of events and warnings.
enum class Side { Engine, Server, Client };
const char* SideName(Side side);

struct CEngineHost::Impl {
  // Modules.
  void* serverLib = nullptr;
  void* clientLib = nullptr;
  IServerGameDLL* serverDLL = nullptr;
  IServerGameClients* serverClients = nullptr;
  IBaseClientDLL* clientDLL = nullptr;
  CreateInterfaceFn clientFactory = nullptr;
  bool serverStarted = false;
  bool clientStarted = false;
  std::vector<std::string> withheld;

  // Time.
  CGlobalVars serverGlobals;
  CGlobalVars clientGlobals;
  float tickInterval = 0.015f;
  int tick = 0;
  bool paused = false;

  // Entities from the server to the client.
  CEngineNetworking networking;

  // Edicts and entity memory.
  edict_t edicts[MAX_EDICTS];
  int entityAllocFailures = 0;
  bool holdSnapshots = false;
  edict_t* playerEdict = nullptr;

  // Console.
  std::string gameDir = ".";
  CCommandQueue commands;
  int waitTicks = 0;
  bool quit = false;

  // Input: what +forward and friends hold, and a pending impulse.
  int buttons = 0;
  unsigned char pendingImpulse = 0;
  QAngle viewAngles;
  int commandNumber = 0;
  CUserCmd cmd;

  // Services offered to the modules.
  CMDLCache modelCache;
  CUserMessageQueue userMessages;

  // Trace.
  Side side = Side::Engine;
  FILE* traceFile = nullptr;
  std::string tracePath;
  long long traceBytes = 0;  // what the file holds: whole lines only
  bool traceFailed = false;
  CJsonWriter json;
  CTraceEvents events;
  bool printEvents = true;
  bool captureOutput = false;
  bool keepTraceLine = false;
  std::string capturedOutput;

  // Console handling (console.cpp).
  void ExecuteCommand(const char* command);
  void ExecuteBuffered();
  // Runs commands until the texts above `levels` are done, a wait or a quit.
  void ExecuteAbove(size_t levels);
  bool ExecuteEngineCommand(const class CCommand& args);
  void Exec(const char* name);
  // save NAME / load NAME (savegame.cpp).
  void SaveGame(const char* name);
  void LoadGame(const char* name);
  // After a load: the client takes the restored entities, then starts afresh on them.
  void RestoreClient();
  void BuildUserCmd();

  // Trace (engine.cpp).
  void WriteTraceLine();
  // Reports a failed write once and stops the trace.
  void TraceWriteFailed(int error);
  void BuildTraceJson(bool withEvents);
  void AddEvent(const char* type, const char* name, const char* valueKind, const char* value);
  // Prints the state's keys, or only those that start with one of the command's arguments.
  void PrintReport(const class CCommand& filter);
};

// True for a file name that could leave its folder: empty, or holding a separator or "..".
bool NameHoldsPath(const char* name);

// The engine's interfaces, offered to the modules by version string.
void* EngineFactoryImpl(const char* name, int* returnCode);
CEngineHost::Impl* ActiveEngine();
