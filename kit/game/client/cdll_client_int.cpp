// The client module's interface to the engine: "VClient017".
#include <strings.h>

#include <new>

#include "c_basehlplayer.h"
#include "c_entityalloc.h"
#include "c_world.h"
#include "cdll_int.h"
#include "cliententitylist.h"
#include "clientinterfaces.h"
#include "globalvars.h"
#include "hud/hud.h"
#include "icvar.h"
#include "tier0/dbg.h"
#include "tier1/binhex.h"
#include "tier1/bitbuf.h"
#include "tier1/convar.h"
#include "tier1/interfacehelpers.h"

IVEngineClient* engine = nullptr;
CGlobalVars* gpGlobals = nullptr;

namespace {

// The user messages that the client acts on; it records every message, known or not.
struct UserMessageHandler {
  const char* name;
  void (*handle)(bf_read& msg);
};

// Names are compared without regard to case. To act on another message, add a row; the dispatch
// loop needs no change.
const UserMessageHandler kUserMessageHandlers[] = {
    {"ResetHUD", [](bf_read&) { gHUD.ResetHud(); }},
};

class CHLClient final : public IBaseClientDLL {
 public:
  int Init(CreateInterfaceFn appSystemFactory, CGlobalVars* globals) override {
    const InterfaceRequest base[] = {
        {VENGINE_CLIENT_INTERFACE_VERSION, reinterpret_cast<void**>(&engine)},
        {CVAR_INTERFACE_VERSION, reinterpret_cast<void**>(&cvar)},
    };
    // Either failed connection returns 0 before any system starts, so the systems can count on the
    // interface pointers.
    if (!ConnectInterfaces(appSystemFactory, base, 2, "client")) return 0;
    if (!ConnectClientInterfaces(appSystemFactory)) return 0;
    // Set before the systems start, so that they can already read the globals in their own
    // initialisation.
    gpGlobals = globals;
    return InitClientSystems() ? 1 : 0;
  }

  void Shutdown() override {
    // The systems stop while the entities still exist; only then are the entities released.
    ShutdownClientSystems();
    ClientEntityList().Clear();
  }

  ClientClass* GetAllClasses() override { return ClientClassListHead(); }

  // The local player arrives with the first snapshot, as every networked entity does.
  void LevelInitPostEntity() override { CreateClientWorld(); }

  void PredictCommand(const CUserCmd& cmd, bool paused) override {
    // Until the first snapshot has brought the local player there is nothing to predict, and the
    // command is dropped.
    if (C_BasePlayer* player = C_BasePlayer::GetLocalPlayer()) player->PredictCommand(cmd, paused);
  }

  bool DispatchUserMessage(const char* name, bf_read& msg) override {
    // The copy has its own read position, so a handler starts at the beginning of the message
    // although the trace has already read through msg.
    bf_read payload = msg;
    unsigned char data[256];
    // Only the trace is cut to the buffer: of a 300-byte message it records 256 bytes, while the
    // handler can still read all 300.
    const int bytes = msg.GetNumBytesLeft() < static_cast<int>(sizeof(data)) ? msg.GetNumBytesLeft() : sizeof(data);
    msg.ReadBytes(data, bytes);
    // Two digits for each byte and the terminator: 513 characters for a full buffer.
    char hex[sizeof(data) * 2 + 1];
    V_binarytohex(data, bytes, hex, sizeof(hex));
    engine->TraceEvents()->Event("usermessage", name, "bytes", hex);
    for (const UserMessageHandler& handler : kUserMessageHandlers) {
      if (strcasecmp(handler.name, name) == 0) handler.handle(payload);
    }
    return true;
  }

  // The saved game's entities have arrived: the HUD starts afresh on them.
  void OnRestore() override { gHUD.ResetHud(); }

  void HudUpdate(bool) override { RunClientFrame(); }

  void WriteTrace(ITraceWriter& out) override { WriteClientTrace(out); }
};

CHLClient g_HLClient;

}  // namespace

EXPOSE_SINGLE_INTERFACE_GLOBALVAR(CHLClient, IBaseClientDLL, CLIENT_DLL_INTERFACE_VERSION, g_HLClient);
