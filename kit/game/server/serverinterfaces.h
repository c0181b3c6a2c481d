// Hooks of the server module's game interface that other parts of the kit fill.
#pragma once

#include "itrace.h"
#include "tier1/interface.h"

class IMDLCache;
class ServerClass;

// The engine's model cache, obtained at start.
extern IMDLCache* mdlcache;

// The engine interfaces beyond the engine itself and the console registry; false after naming
// the first one that is missing.
bool ConnectServerInterfaces(CreateInterfaceFn engineFactory);

// Head of the module's list of server network classes.
ServerClass* ServerClassListHead();

// The player's keys of the trace's "server" object.
void WriteServerTrace(ITraceWriter& out);
