#include "hl2_player.h"
#include "serverinterfaces.h"

bool ConnectServerInterfaces(CreateInterfaceFn) { return true; }

ServerClass* ServerClassListHead() { return nullptr; }

void WriteServerTrace(ITraceWriter&) {}
