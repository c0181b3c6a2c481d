// Hooks of the client module's interface that other parts of the kit fill.
#pragma once

#include "itrace.h"
#include "tier1/interface.h"

class ClientClass;

// The engine interfaces beyond the engine itself and the console registry; false after naming
// the first one that is missing.
bool ConnectClientInterfaces(CreateInterfaceFn factory);

// Head of the module's list of client network classes.
ClientClass* ClientClassListHead();

// Client game systems: initialised after the interfaces are connected, run once per frame.
bool InitClientSystems();
void ShutdownClientSystems();
void RunClientFrame();

// The keys of the trace's "client" object.
void WriteClientTrace(ITraceWriter& out);
