#include "hl2_player.h"
#include "server_class.h"
#include "serverinterfaces.h"

bool ConnectServerInterfaces(CreateInterfaceFn) { return true; }

ServerClass* ServerClassListHead() { return ServerClassList(); }

void WriteServerTrace(ITraceWriter&) {}
