// The engine host: loads the two game modules, binds their interfaces, offers the engine's own,
// runs the fixed-tick frame loop and the console. The `engine` executable is a thin shell
// around it; integration tests start it in-process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tier1/interface.h"

struct CGlobalVars;
class IServerGameDLL;
class IServerGameClients;
class IBaseClientDLL;
struct Vector;

struct EngineOptions {
  // The command line, starting with the program name ("-game DIR", "-tickinterval T",
  // "-trace FILE", "+command args" ...).
  std::vector<std::string> args;
  // In-process modules for unit tests; null loads server.so / client.so from the engine's
  // directory.
  CreateInterfaceFn serverFactory = nullptr;
  CreateInterfaceFn clientFactory = nullptr;
  bool withClient = true;
  // Engine interfaces that this run does not offer, to test a module's refusal to start.
  std::vector<std::string> withheldInterfaces;
  // Keep every message, warning and error text printed while the engine runs (for tests).
  bool captureOutput = false;
  // Build each tick's trace line for LastTraceLine() even without a trace file (for tests).
  bool keepTraceLine = false;
};

class CEngineHost {
 public:
  CEngineHost();
  ~CEngineHost();
  CEngineHost(const CEngineHost&) = delete;
  CEngineHost& operator=(const CEngineHost&) = delete;

  // Loads and starts the modules and spawns the player. False after one message naming what
  // is missing. Queues the command line's "+" commands.
  bool Start(const EngineOptions& options);
  // Shuts the modules down and unloads them.
  void Shutdown();

  // Console text: queued and run from the next tick on (honouring "wait"), or run at once.
  void AddCommandText(const char* text);
  void ExecuteNow(const char* text);

  // One server tick: console, the player's command, the server frame, networking, the client
  // frame, the trace line.
  void RunTick();
  void RunTicks(int count);
  // Runs ticks until "quit" or until the console has nothing left to run; the exit status.
  int RunSession();

  bool QuitRequested() const;
  bool IsPaused() const;
  const std::string& LastTraceLine() const;  // the JSON of the last tick
  CGlobalVars& ServerGlobals();
  CGlobalVars& ClientGlobals();
  IServerGameDLL* ServerDLL() const;
  IServerGameClients* ServerClients() const;
  IBaseClientDLL* ClientDLL() const;
  // The factory the modules were given: the engine's interfaces by version string.
  CreateInterfaceFn EngineFactory() const;
  // The client module's CreateInterface (null without a client).
  CreateInterfaceFn ClientModuleFactory() const;

  // The client decodes a snapshot as if the server had sent it (tests, fuzzing); false when it
  // was rejected, leaving the client's entities as they were.
  bool ReceiveSnapshot(const void* data, int bytes);
  // Entries in the snapshot of the last tick (entities created, changed or removed).
  int LastSnapshotEntries() const;

  // Test controls.
  void FailNextEntityAllocations(int count);
  // While held, no snapshot goes to the client: a test sets the client's entities itself.
  void HoldSnapshots(bool hold);
  // The user messages that the server has sent since the last delivery to the client: each
  // one's name and whether it was sent reliably.
  struct QueuedUserMessage {
    std::string name;
    bool reliable;
  };
  std::vector<QueuedUserMessage> QueuedUserMessages() const;
  // How deep the model cache's lock is held now.
  int ModelCacheLockDepth() const;
  // The model cache holds the model, with these bounds, for the rest of this host's life.
  void AddModel(const char* modelName, const Vector& mins, const Vector& maxs);
  // With captureOutput: everything printed since the last call.
  std::string TakeOutput();

  struct Impl;

 private:
  std::unique_ptr<Impl> m_pImpl;
};
