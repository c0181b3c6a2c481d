// The server module's interfaces to the engine: "ServerGameDLL009" and "ServerGameClients004".
#include "eiface.h"
#include "entityfactory.h"
#include "entitylist.h"
#include "globalvars.h"
#include "icvar.h"
#include "player.h"
#include "saverestore.h"
#include "serverinterfaces.h"
#include "tier0/dbg.h"
#include "tier1/convar.h"
#include "tier1/interfacehelpers.h"

// Null until DLLInit connects it; entity creation and removal call through it, so they must wait
// for that.
IVEngineServer* engine = nullptr;
CGlobalVars* gpGlobals = nullptr;

namespace {

class CServerGameDLL final : public IServerGameDLL {
 public:
  // Both connection steps must succeed before gpGlobals is set; on a false return it is left as it
  // was.
  bool DLLInit(CreateInterfaceFn engineFactory, CGlobalVars* globals) override {
    const InterfaceRequest base[] = {
        {INTERFACEVERSION_VENGINESERVER, reinterpret_cast<void**>(&engine)},
        {CVAR_INTERFACE_VERSION, reinterpret_cast<void**>(&cvar)},
    };
    if (!ConnectInterfaces(engineFactory, base, 2, "server")) return false;
    if (!ConnectServerInterfaces(engineFactory)) return false;
    gpGlobals = globals;
    return true;
  }

  void DLLShutdown() override {}

  void LevelInit(const char*) override {
    // Created through the factory dictionary like other entities, so it takes an edict and is
    // removed by LevelShutdown with the rest. If creation fails, the level goes on without a world
    // entity.
    CBaseEntity* world = CreateEntityByName("worldspawn");
    if (world) world->Spawn();
  }

  void LevelShutdown() override { gEntList.Clear(); }

  ServerClass* GetAllServerClasses() override { return ServerClassListHead(); }

  void GameFrame(bool) override {}

  void WriteTrace(ITraceWriter& out) override { WriteServerTrace(out); }

  bool SaveGame(bf_write& out) override { return SavePlayerGame(out); }
  bool RestoreGame(bf_read& in) override { return RestorePlayerGame(in); }
};

class CServerGameClients final : public IServerGameClients {
 public:
  edict_t* ClientPutInServer(const char* playerName) override {
    CBaseEntity* entity = CreateEntityByName("player");
    // IsPlayer guards the static_cast below, which does no check of its own.
    if (!entity || !entity->IsPlayer()) return nullptr;
    auto* player = static_cast<CBasePlayer*>(entity);
    // The name is set before Spawn, so spawn code can already read it.
    player->SetPlayerName(playerName);
    player->Spawn();
    // Create refuses an entity that has no edict, so a new player arrives here with one.
    return player->edict();
  }

  void ProcessUsercmds(edict_t* edict, const CUserCmd* cmds, int numCmds, bool paused) override {
    // Looks the player up by edict index; commands for an index that yields no player are dropped.
    CBasePlayer* player = UTIL_PlayerByIndex(engine->IndexOfEdict(edict));
    if (!player) return;
    // Commands run in array order, each with the same paused flag.
    for (int i = 0; i < numCmds; ++i) player->RunCommand(cmds[i], paused);
  }
};

// The macros below expose these two module-level objects, so each interface has a single shared
// instance.
CServerGameDLL g_ServerGameDLL;
CServerGameClients g_ServerGameClients;

}  // namespace

EXPOSE_SINGLE_INTERFACE_GLOBALVAR(CServerGameDLL, IServerGameDLL, INTERFACEVERSION_SERVERGAMEDLL, g_ServerGameDLL);
EXPOSE_SINGLE_INTERFACE_GLOBALVAR(CServerGameClients, IServerGameClients, INTERFACEVERSION_SERVERGAMECLIENTS,
                                  g_ServerGameClients);
