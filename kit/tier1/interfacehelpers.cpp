/*
 * Fetches the requested interfaces in order and stops at the first one missing; outputs filled
 * before that keep their pointers.
 */
#include "tier1/interfacehelpers.h"

#include "tier0/dbg.h"

bool ConnectInterfaces(CreateInterfaceFn factory, const InterfaceRequest* requests, int count, const char* module) {
  for (int i = 0; i < count; ++i) {
    void* iface = factory ? factory(requests[i].version, nullptr) : nullptr;
    if (!iface) {
      Warning("%s: missing engine interface \"%s\"\n", module, requests[i].version);
      return false;
    }
    *requests[i].out = iface;
  }
  return true;
}
