/*
 * Runs a server module and an optional client module in one process, in fixed ticks. Start makes a
 * host the active one, reads the options, loads and binds the modules, creates the player and
 * queues the "+" commands. RunTick then carries one user command through client prediction, the
 * server frame, a snapshot, the client frame and the trace. The engine objects offered to the
 * modules hold no state and reach the host through g_pActive, so one host runs at a time. The
 * current side is set around calls into a module, so that events and warnings carry its name.
 */
#include "engine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine_internal.h"
#include "icliententitylist.h"
#include "icvar.h"
#include "materialsystem.h"
#include "shadowmgr.h"
#include "tier0/dbg.h"
#include "tier0/icommandline.h"
#include "vgui_localize.h"
#include "vgui_surface.h"

namespace {

// Not an owner: it points into the CEngineHost that Start made active, and Shutdown clears it as
// its last step. The interface methods below need it set; SpewToTrace and EngineFactoryImpl also
// cope with null.
CEngineHost::Impl* g_pActive = nullptr;

// The server module's view of the engine. It is its own ITraceEvents, separate from the client's,
// so an event is labelled by the object it was sent through.
class CEngineServer final : public IVEngineServer, public ITraceEvents {
 public:
  bool IsPaused() override { return g_pActive->paused; }

  // A forceIndex of 0 or more asks for exactly that slot and gets null when it is out of range or
  // taken; a negative one takes the lowest free slot. With slots 0 to 2 in use, -1 yields slot 3
  // and 2 yields null.
  edict_t* CreateEdict(int forceIndex) override {
    edict_t* edicts = g_pActive->edicts;
    if (forceIndex >= 0) {
      if (forceIndex >= MAX_EDICTS || !edicts[forceIndex].IsFree()) return nullptr;
      edicts[forceIndex].m_bFree = false;
      return &edicts[forceIndex];
    }
    for (int i = 0; i < MAX_EDICTS; ++i) {
      if (edicts[i].IsFree()) {
        edicts[i].m_bFree = false;
        return &edicts[i];
      }
    }
    Warning("engine: no free edict\n");
    return nullptr;
  }

  // Only resets the slot, which CreateEdict may hand out again at once. The entity's memory is
  // released separately, through FreeEntPrivateData.
  void RemoveEdict(edict_t* edict) override {
    if (!edict) return;
    edict->m_bFree = true;
    edict->m_pNetworkable = nullptr;
    edict->m_pUnk = nullptr;
    edict->m_fStateFlags = 0;
  }

  // A free slot gives null just as an index out of range does, so a caller gets an edict only
  // while it is in use.
  edict_t* PEntityOfEntIndex(int index) override {
    if (index < 0 || index >= MAX_EDICTS) return nullptr;
    edict_t* edict = &g_pActive->edicts[index];
    return edict->IsFree() ? nullptr : edict;
  }

  // The subtraction has a meaning only for an edict inside the active host's array; null gives -1.
  int IndexOfEdict(const edict_t* edict) override { return edict ? static_cast<int>(edict - g_pActive->edicts) : -1; }

  void* PvAllocEntPrivateData(size_t size) override {
    // FailNextEntityAllocations sets this counter. At 2, the next two requests get null and the
    // third is served.
    if (g_pActive->entityAllocFailures > 0) {
      --g_pActive->entityAllocFailures;
      return nullptr;
    }
    // The block is zeroed, and it must go back through FreeEntPrivateData, which pairs free with
    // this calloc.
    return calloc(1, size);
  }

  void FreeEntPrivateData(void* mem) override { free(mem); }

  void ServerCommand(const char* text) override { g_pActive->commands.Append(text); }

  ITraceEvents* TraceEvents() override { return this; }

  void SendUserMessage(const IRecipientFilter& filter, const char* name, const void* data, int bytes) override {
    // The local player is entity 1 (see CEngineClient::GetLocalPlayer), from its spawn on.
    g_pActive->userMessages.Add(filter, 1, name, data, bytes);
  }

  void Event(const char* type, const char* name, const char* valueKind, const char* value) override {
    // AddEvent labels the event with the current side, so that is switched for the one call. The
    // earlier value is put back, not Side::Engine, because the event can arrive in the middle of a
    // call whose side must stay in force.
    const Side saved = g_pActive->side;
    g_pActive->side = Side::Server;
    g_pActive->AddEvent(type, name, valueKind, value);
    g_pActive->side = saved;
  }
};

class CEngineClient final : public IVEngineClient, public ITraceEvents {
 public:
  bool IsPaused() override { return g_pActive->paused; }
  int GetLocalPlayer() override { return 1; }
  ITraceEvents* TraceEvents() override { return this; }

  void Event(const char* type, const char* name, const char* valueKind, const char* value) override {
    const Side saved = g_pActive->side;
    g_pActive->side = Side::Client;
    g_pActive->AddEvent(type, name, valueKind, value);
    g_pActive->side = saved;
  }
};

CEngineServer g_EngineServer;
CEngineClient g_EngineClient;

struct OfferedInterface {
  const char* version;
  void* iface;
};

// Start installs this as the output function. A warning becomes a trace event whose text is stored
// under the key "text"; with captureOutput the text of any type is also gathered for TakeOutput.
bool SpewToTrace(SpewType_t type, const char* text) {
  if (!g_pActive) return true;
  if (type == SPEW_WARNING) g_pActive->AddEvent("warning", "", "text", text);
  if (g_pActive->captureOutput) {
    g_pActive->capturedOutput += text;
    return false;
  }
  return true;
}

// The text after start-up option `name`: null when the option is absent, "" when it has no value.
const char* OptionText(const char* name) {
  return CommandLine()->FindParm(name) ? CommandLine()->ParmValue(name, "") : nullptr;
}

constexpr float kDefaultTickInterval = 0.015f;

// -tickinterval SECONDS: only a finite interval from 0.001 to 0.1 s; anything else is refused
// and the default kept.
float TickIntervalOption() {
  const char* text = OptionText("-tickinterval");
  if (!text) return kDefaultTickInterval;
  if (!text[0]) {
    Warning("engine: -tickinterval needs a value, in seconds from 0.001 to 0.1; using 0.015\n");
    return kDefaultTickInterval;
  }
  // Read as the float the clock keeps, and bounded as one.
  char* end = nullptr;
  // strtof would skip leading blanks, so a text that begins with one is not parsed at all; end
  // then stays null and the check below refuses it.
  const float value = isspace(static_cast<unsigned char>(text[0])) ? 0.0f : strtof(text, &end);
  // "0.02" passes, while "0.02s" stops at the "s" and is refused. The range test is written as a
  // negation so that NaN, which fails every comparison, is refused too; infinity fails the upper
  // bound.
  if (end == nullptr || end == text || *end != '\0' || !(value >= 0.001f && value <= 0.1f)) {
    Warning(
        "engine: -tickinterval \"%s\" is refused: the interval must be a finite number of seconds from 0.001 "
        "to 0.1; using 0.015\n",
        text);
    return kDefaultTickInterval;
  }
  return value;
}

// Cuts the program name off the executable's own path, so the modules are found whatever the
// working directory is: /opt/kit/engine gives /opt/kit. A failed lookup falls back to ".".
std::string EngineDirectory() {
  char path[PATH_MAX];
  // readlink writes no terminator, so one byte is held back for the one added below.
  const ssize_t len = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (len <= 0) return ".";
  path[len] = '\0';
  char* slash = strrchr(path, '/');
  if (slash) *slash = '\0';
  return path;
}

// Loads a module and returns its CreateInterface; null after printing the loader's text.
CreateInterfaceFn LoadModule(const char* name, void** handle) {
  // RTLD_NOW makes an unresolved function fail here and not in mid-session. RTLD_LOCAL keeps the
  // symbols of the two modules apart, as both export CreateInterface.
  const std::string path = EngineDirectory() + "/" + name;
  *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!*handle) {
    Warning("engine: cannot load module %s: %s\n", name, dlerror());
    return nullptr;
  }
  auto factory = reinterpret_cast<CreateInterfaceFn>(dlsym(*handle, "CreateInterface"));
  // The handle stays with the caller even when the entry point is absent, so Shutdown can still
  // close the library.
  if (!factory) {
    Warning("engine: module %s: %s\n", name, dlerror());
    return nullptr;
  }
  return factory;
}

// The cast from void* is right only if the module converted its object to exactly T* before
// returning it; the version string is what stands for that agreement.
template <class T>
T* GetModuleInterface(CreateInterfaceFn factory, const char* module, const char* version) {
  void* iface = factory(version, nullptr);
  if (!iface) Warning("engine: module %s does not provide interface \"%s\"\n", module, version);
  return static_cast<T*>(iface);
}

}  // namespace

const char* SideName(Side side) {
  switch (side) {
    case Side::Server:
      return "server";
    case Side::Client:
      return "client";
    case Side::Engine:
      break;
  }
  return "engine";
}

CEngineHost::Impl* ActiveEngine() { return g_pActive; }

// Looks a version string up for the modules. Withheld names are turned away before the table is
// searched, so to a module they look like interfaces the engine does not have.
void* EngineFactoryImpl(const char* name, int* returnCode) {
  // Each object is cast to its interface before it becomes a void*, because a class with several
  // bases holds them at different addresses. The table is built before g_pActive is checked, hence
  // the null case for the model cache.
  const OfferedInterface offered[] = {
      {INTERFACEVERSION_VENGINESERVER, static_cast<IVEngineServer*>(&g_EngineServer)},
      {VENGINE_CLIENT_INTERFACE_VERSION, static_cast<IVEngineClient*>(&g_EngineClient)},
      {CVAR_INTERFACE_VERSION, VStdLib_GetICVar()},
      {MDLCACHE_INTERFACE_VERSION, g_pActive ? static_cast<IMDLCache*>(&g_pActive->modelCache) : nullptr},
      {MATERIALSYSTEM_HARDWARECONFIG_INTERFACE_VERSION,
       static_cast<IMaterialSystemHardwareConfig*>(&MaterialSystemStandIn())},
      {MATERIAL_SYSTEM_INTERFACE_VERSION, static_cast<IMaterialSystem*>(&MaterialSystemStandIn())},
      {ENGINE_SHADOWMGR_INTERFACE_VERSION, static_cast<IShadowMgr*>(&ShadowMgrStandIn())},
      {VGUI_SURFACE_INTERFACE_VERSION, static_cast<vgui::ISurface*>(&EngineSurface())},
      {VGUI_LOCALIZE_INTERFACE_VERSION, static_cast<vgui::ILocalize*>(&EngineLocalize())},
  };
  // Failure is set first so that each early return below reports it; only a match overwrites it.
  if (returnCode) *returnCode = IFACE_FAILED;
  if (!name || !g_pActive) return nullptr;
  for (const std::string& withheld : g_pActive->withheld) {
    if (withheld == name) return nullptr;
  }
  for (const OfferedInterface& o : offered) {
    if (strcmp(o.version, name) == 0) {
      if (returnCode) *returnCode = IFACE_OK;
      return o.iface;
    }
  }
  return nullptr;
}

void CEngineHost::Impl::AddEvent(const char* type, const char* name, const char* valueKind, const char* value) {
  events.Add(SideName(side), type, name, valueKind, value);
  // A warning is left out because its text has already gone through the output function that
  // recorded it; printing it here would show it twice.
  if (printEvents && strcmp(type, "warning") != 0) {
    const bool shown = value && value[0];  // a message without a payload has no bytes to show
    Msg("[tick %d] %s %s %s%s%s\n", tick, SideName(side), type, name, shown ? " " : "", shown ? value : "");
  }
}

// Called once per finished tick. With keepTraceLine and no file the JSON is still built, and stays
// in the writer for LastTraceLine.
void CEngineHost::Impl::WriteTraceLine() {
  // Nobody reads the line: no JSON is built on the frame path.
  if (!traceFile && !keepTraceLine) return;
  BuildTraceJson(true);
  if (!traceFile) return;
  fputs(json.Text().c_str(), traceFile);
  fputc('\n', traceFile);
  // Flushing after each line brings a full disk to light at the line that hit it, while traceBytes
  // still marks the end of the line before.
  if (fflush(traceFile) != 0 || ferror(traceFile)) {
    TraceWriteFailed(errno);
    return;
  }
  // Counted only after a successful flush, with 1 for the newline: a line of 120 bytes adds 121.
  // TraceWriteFailed cuts the file back to this length.
  traceBytes += static_cast<long long>(json.Text().size()) + 1;
}

void CEngineHost::Impl::TraceWriteFailed(int error) {
  Warning("engine: writing the trace file %s failed (%s); the trace is incomplete\n", tracePath.c_str(),
          strerror(error));
  // The file keeps only whole lines; nothing more is written to it.
  if (ftruncate(fileno(traceFile), static_cast<off_t>(traceBytes)) != 0) {
    // A device has no length to cut; what it took stays.
  }
  fclose(traceFile);
  // A null file makes later ticks skip writing, so the failure is reported once; traceFailed keeps
  // the fact for RunSession's exit status.
  traceFile = nullptr;
  traceFailed = true;
}

// Writes the state of both sides, and the events too when a tick is being traced. RunTick raises
// the tick number at its end, so a report after tick 5 finds 6 and prints 5; before the first tick
// it prints 0.
void CEngineHost::Impl::BuildTraceJson(bool withEvents) {
  json.Reset();
  json.BeginObject(nullptr);
  // A report between ticks describes the tick that ran last.
  json.Int("tick", withEvents || tick == 0 ? tick : tick - 1);
  json.Float("curtime", serverGlobals.curtime);
  json.Float("frametime", serverGlobals.frametime);
  json.Bool("paused", paused);
  // The module pointer is set before the module is initialised, so the started flag is needed as
  // well to keep a module that refused to start from being asked for its state.
  if (serverDLL && serverStarted) {
    json.BeginObject("server");
    side = Side::Server;
    serverDLL->WriteTrace(json);
    side = Side::Engine;
    json.EndObject();
  }
  if (clientDLL && clientStarted) {
    json.BeginObject("client");
    side = Side::Client;
    clientDLL->WriteTrace(json);
    side = Side::Engine;
    json.EndObject();
  }
  if (!withEvents) {
    json.EndObject();
    return;
  }
  json.BeginArray("events");
  for (int i = 0; i < events.Count(); ++i) {
    const CTraceEvents::Event& e = events.Get(i);
    json.BeginObject(nullptr);
    json.String("side", e.side);
    json.String("type", e.type);
    json.String("name", e.name);
    // The kind serves as the JSON key. "value" is written as a number, any other kind as a string,
    // and an empty kind adds no key.
    if (e.valueKind[0]) {
      if (strcmp(e.valueKind, "value") == 0) {
        json.NumberText("value", e.value);
      } else {
        json.String(e.valueKind, e.value);
      }
    }
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

void CEngineHost::Impl::RestoreClient() {
  if (!clientStarted) return;
  // Before the next tick's prediction, which would otherwise start from the state before the load.
  side = Side::Client;
  // The restored entities must arrive before OnRestore, which works from them. While snapshots are
  // held, the client keeps the entities it has.
  if (!holdSnapshots) networking.Transmit(edicts, MAX_EDICTS);
  clientDLL->OnRestore();
  side = Side::Engine;
}

CEngineHost::CEngineHost() : m_pImpl(std::make_unique<Impl>()) {}

// Also cleans up after a Start that failed halfway, as when main returns early.
CEngineHost::~CEngineHost() { Shutdown(); }

// The steps depend on each other: output function, options, modules, level, player, first
// snapshot. A failure after the first check leaves this host active with what it has loaded, until
// Shutdown releases it.
bool CEngineHost::Start(const EngineOptions& options) {
  if (g_pActive) {
    Warning("engine: another engine is running in this process\n");
    return false;
  }
  Impl& d = *m_pImpl;
  g_pActive = &d;
  d.withheld = options.withheldInterfaces;
  d.captureOutput = options.captureOutput;
  d.keepTraceLine = options.keepTraceLine;
  // Installed before the options are read, so that warnings about them are captured and traced
  // like later ones.
  SpewOutputFunc(SpewToTrace);

  std::vector<const char*> argv;
  for (const std::string& a : options.args) argv.push_back(a.c_str());
  CommandLine()->CreateCmdLine(static_cast<int>(argv.size()), argv.data());
  const char* gameDir = OptionText("-game");
  if (gameDir && !gameDir[0]) Warning("engine: -game needs a folder; using \".\"\n");
  d.gameDir = gameDir && gameDir[0] ? gameDir : ".";
  d.tickInterval = TickIntervalOption();
  d.printEvents = CommandLine()->FindParm("-quiet") == 0;
  // A refused level keeps the default and does not stop the start. This runs before the modules
  // load, so they find the final settings.
  MaterialSystemStandIn().ApplyCommandLine();
  d.serverGlobals.interval_per_tick = d.clientGlobals.interval_per_tick = d.tickInterval;
  if (const char* tracePath = OptionText("-trace")) {
    if (!tracePath[0]) {
      Warning("engine: -trace needs a file name\n");
      return false;
    }
    d.tracePath = tracePath;
    d.traceBytes = 0;
    d.traceFailed = false;
    // Opening with "w" empties an existing file, which is why traceBytes starts from 0.
    d.traceFile = fopen(tracePath, "w");
    if (!d.traceFile) {
      Warning("engine: cannot write the trace file %s\n", tracePath);
      return false;
    }
  }

  CreateInterfaceFn serverFactory = options.serverFactory;
  // The library is loaded only when the caller gave no factory; with one, serverLib stays null and
  // Shutdown has nothing to close.
  if (!serverFactory && !(serverFactory = LoadModule("server.so", &d.serverLib))) return false;
  d.serverDLL = GetModuleInterface<IServerGameDLL>(serverFactory, "server", INTERFACEVERSION_SERVERGAMEDLL);
  d.serverClients = GetModuleInterface<IServerGameClients>(serverFactory, "server", INTERFACEVERSION_SERVERGAMECLIENTS);
  if (!d.serverDLL || !d.serverClients) return false;

  if (options.withClient) {
    CreateInterfaceFn clientFactory = options.clientFactory;
    if (!clientFactory && !(clientFactory = LoadModule("client.so", &d.clientLib))) return false;
    d.clientFactory = clientFactory;
    d.clientDLL = GetModuleInterface<IBaseClientDLL>(clientFactory, "client", CLIENT_DLL_INTERFACE_VERSION);
    if (!d.clientDLL) return false;
  }

  d.side = Side::Server;
  d.serverStarted = d.serverDLL->DLLInit(EngineFactoryImpl, &d.serverGlobals);
  d.side = Side::Engine;
  if (!d.serverStarted) {
    Warning("engine: the server module failed to start\n");
    return false;
  }
  if (d.clientDLL) {
    d.side = Side::Client;
    d.clientStarted = d.clientDLL->Init(EngineFactoryImpl, &d.clientGlobals) != 0;
    d.side = Side::Engine;
    if (!d.clientStarted) {
      Warning("engine: the client module failed to start\n");
      return false;
    }
    auto* clientEntities =
        GetModuleInterface<IClientEntityList>(d.clientFactory, "client", VCLIENTENTITYLIST_INTERFACE_VERSION);
    if (!clientEntities ||
        !d.networking.Connect(d.serverDLL->GetAllServerClasses(), d.clientDLL->GetAllClasses(), clientEntities)) {
      return false;
    }
  }

  d.side = Side::Server;
  // The level comes before the player, who is put into it, and both come before the client's first
  // snapshot.
  d.serverDLL->LevelInit("demo");
  d.playerEdict = d.serverClients->ClientPutInServer("player");
  d.side = Side::Engine;
  if (!d.playerEdict) {
    Warning("engine: the server could not create the player\n");
    return false;
  }
  if (d.clientDLL) {
    d.side = Side::Client;
    d.clientDLL->LevelInitPostEntity();
    // The first snapshot brings the player (and whatever the level made) to the client.
    d.networking.Transmit(d.edicts, MAX_EDICTS);
    d.side = Side::Engine;
  }

  // "+name args" on the command line, in order.
  std::string pending;
  // Starts at 1 to pass over the program name. Commands are only queued here and run in the first
  // tick.
  for (size_t i = 1; i < options.args.size(); ++i) {
    const std::string& a = options.args[i];
    // A "+" word begins a command and sends off the one before it. Other words are added in
    // quotes, so "+exec demo" becomes: exec "demo". A "-" word ends the command unless a digit or
    // a dot follows, so -5 stays an argument while -quiet does not. Words outside a command are
    // skipped.
    if (a[0] == '+') {
      if (!pending.empty()) d.commands.Append(pending.c_str());
      pending = a.substr(1);
    } else if (a[0] == '-' && !pending.empty() &&
               !(a.size() > 1 && (isdigit(static_cast<unsigned char>(a[1])) || a[1] == '.'))) {
      d.commands.Append(pending.c_str());
      pending.clear();
    } else if (!pending.empty()) {
      pending += " \"" + a + "\"";
    }
  }
  // The last command has no later word to send it off.
  if (!pending.empty()) d.commands.Append(pending.c_str());
  return true;
}

// Does nothing unless this host is the active one, so a second call, or the destructor after an
// explicit call, is harmless.
void CEngineHost::Shutdown() {
  Impl& d = *m_pImpl;
  if (g_pActive != &d) return;
  // The networking was given the client module's entity list, so it lets go before that module
  // shuts down.
  d.networking.Disconnect();
  if (d.clientStarted) {
    d.side = Side::Client;
    d.clientDLL->Shutdown();
  }
  if (d.serverStarted) {
    d.side = Side::Server;
    d.serverDLL->LevelShutdown();
    d.serverDLL->DLLShutdown();
  }
  d.side = Side::Engine;
  d.clientStarted = d.serverStarted = false;
  d.clientDLL = nullptr;
  d.clientFactory = nullptr;
  d.serverDLL = nullptr;
  d.serverClients = nullptr;
  // The libraries are closed only after the last call into the modules, since their code and
  // objects live there.
  if (d.clientLib) dlclose(d.clientLib);
  if (d.serverLib) dlclose(d.serverLib);
  d.clientLib = d.serverLib = nullptr;
  if (d.traceFile && fclose(d.traceFile) != 0) {
    Warning("engine: closing the trace file %s failed (%s); the trace may be incomplete\n", d.tracePath.c_str(),
            strerror(errno));
  }
  d.traceFile = nullptr;
  // These objects belong to the process and outlive the host. Without the reset, the next Start
  // would inherit their settings and restore functions that point into a closed library.
  MaterialSystemStandIn().Reset();
  ShadowMgrStandIn().Reset();
  SpewOutputFunc(nullptr);
  EngineLocalize().Clear();
  EngineSurface().BeginFrame();
  // Cleared last, because modules call back into the engine while they shut down.
  g_pActive = nullptr;
}

void CEngineHost::RunTick() {
  Impl& d = *m_pImpl;
  d.ExecuteBuffered();
  // A quit from the console ends the tick here: no frame runs, no trace line is written and the
  // tick number stays.
  if (d.quit) return;

  // Built once per tick, so the client predicts the very command that the server then processes.
  d.BuildUserCmd();
  // The client predicts the command from the state the last snapshot brought, before the
  // server's result of it arrives.
  if (d.clientStarted) {
    d.clientGlobals.tickcount = d.tick;
    d.side = Side::Client;
    d.clientDLL->PredictCommand(d.cmd, d.paused);
  }
  d.serverGlobals.tickcount = d.tick;
  d.side = Side::Server;
  d.serverClients->ProcessUsercmds(d.playerEdict, &d.cmd, 1, d.paused);
  // The server frame is called in a pause too and is told not to simulate.
  d.serverDLL->GameFrame(!d.paused);
  d.side = Side::Engine;

  if (d.clientStarted) {
    d.side = Side::Client;
    // The snapshot goes ahead of the user messages, so the client handles them with this tick's
    // entities in place, and the HUD is updated after both.
    if (!d.holdSnapshots) d.networking.Transmit(d.edicts, MAX_EDICTS);
    d.userMessages.Deliver(d.clientDLL);
    EngineSurface().BeginFrame();
    d.clientDLL->HudUpdate(true);
    d.side = Side::Engine;
  }
  d.userMessages.Deliver(nullptr);  // without a client they go nowhere
  d.WriteTraceLine();
  // Events between two ticks (console commands run at once) belong to the next tick.
  d.events.Clear();
  // Ticks go on counting in a pause, while realtime stands still: ten ticks at 0.015 s add 0.15 s,
  // or nothing when paused.
  ++d.tick;
  if (!d.paused) {
    d.serverGlobals.realtime += d.tickInterval;
    d.clientGlobals.realtime += d.tickInterval;
  }
}

void CEngineHost::RunTicks(int count) {
  for (int i = 0; i < count && !m_pImpl->quit; ++i) RunTick();
}

// A wait that is still running keeps the session going even when the queue is empty.
int CEngineHost::RunSession() {
  Impl& d = *m_pImpl;
  while (!d.quit && (!d.commands.Empty() || d.waitTicks > 0)) RunTick();
  // A session whose trace is incomplete did not do what it was asked.
  return d.traceFailed ? 1 : 0;
}

void CEngineHost::AddCommandText(const char* text) { m_pImpl->commands.Append(text); }

// Runs the text now, even if the queue is in the middle of a wait, and leaves the commands queued
// earlier alone by running only what lies above the recorded level.
void CEngineHost::ExecuteNow(const char* text) {
  Impl& d = *m_pImpl;
  const int savedWait = d.waitTicks;
  d.waitTicks = 0;
  // Text after a "wait" stays pending ahead of what was queued before.
  const size_t levels = d.commands.Levels();
  d.commands.Push(text, 0);
  d.ExecuteAbove(levels);
  // With 5 ticks of waiting left before the call, a text without "wait" gets the 5 back, while one
  // that set its own wait keeps that instead.
  if (d.waitTicks == 0) d.waitTicks = savedWait;
}

bool CEngineHost::QuitRequested() const { return m_pImpl->quit; }
bool CEngineHost::IsPaused() const { return m_pImpl->paused; }
// A reference to the shared writer's text, which the next trace line or report replaces; copy it
// to keep it.
const std::string& CEngineHost::LastTraceLine() const { return m_pImpl->json.Text(); }
CGlobalVars& CEngineHost::ServerGlobals() { return m_pImpl->serverGlobals; }
CGlobalVars& CEngineHost::ClientGlobals() { return m_pImpl->clientGlobals; }
IServerGameDLL* CEngineHost::ServerDLL() const { return m_pImpl->serverDLL; }
IServerGameClients* CEngineHost::ServerClients() const { return m_pImpl->serverClients; }
IBaseClientDLL* CEngineHost::ClientDLL() const { return m_pImpl->clientDLL; }
CreateInterfaceFn CEngineHost::EngineFactory() const { return EngineFactoryImpl; }
CreateInterfaceFn CEngineHost::ClientModuleFactory() const { return m_pImpl->clientFactory; }

bool CEngineHost::ReceiveSnapshot(const void* data, int bytes) {
  Impl& d = *m_pImpl;
  // Restores the side it found, so it can be called from within another side's work.
  const Side saved = d.side;
  d.side = Side::Client;
  const bool applied = d.networking.Receive(data, bytes);
  d.side = saved;
  return applied;
}
int CEngineHost::LastSnapshotEntries() const { return m_pImpl->networking.LastSnapshotEntries(); }

void CEngineHost::FailNextEntityAllocations(int count) { m_pImpl->entityAllocFailures = count; }
void CEngineHost::HoldSnapshots(bool hold) { m_pImpl->holdSnapshots = hold; }
// Copies names and flags and leaves the queue as it was, so the messages are still delivered in
// the next tick.
std::vector<CEngineHost::QueuedUserMessage> CEngineHost::QueuedUserMessages() const {
  std::vector<QueuedUserMessage> queued;
  const CUserMessageQueue& queue = m_pImpl->userMessages;
  for (int i = 0; i < queue.Count(); ++i) queued.push_back({queue.Name(i), queue.IsReliable(i)});
  return queued;
}

int CEngineHost::ModelCacheLockDepth() const { return m_pImpl->modelCache.LockDepth(); }
void CEngineHost::AddModel(const char* modelName, const Vector& mins, const Vector& maxs) {
  m_pImpl->modelCache.AddModel(modelName, mins, maxs);
}

std::string CEngineHost::TakeOutput() {
  std::string out;
  // The swap hands over the text and leaves the capture empty, so no text is returned twice.
  out.swap(m_pImpl->capturedOutput);
  return out;
}
