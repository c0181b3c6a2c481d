// Obtaining a set of engine interfaces by version string at module start.
#pragma once

#include "tier1/interface.h"

struct InterfaceRequest {
  const char* version;
  void** out;
};

// Asks the factory for each interface in turn. On the first one that it cannot give, prints
// "<module>: missing engine interface \"<version>\"" and returns false.
bool ConnectInterfaces(CreateInterfaceFn factory, const InterfaceRequest* requests, int count, const char* module);
