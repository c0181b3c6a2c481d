// Interfaces between the engine and the modules, found by version string.
#pragma once

#include "tier0/platform.h"

enum { IFACE_OK = 0, IFACE_FAILED };

using CreateInterfaceFn = void* (*)(const char* name, int* returnCode);
using InstantiateInterfaceFn = void* (*)();

// One exposed interface of this module. Instances are static objects that link themselves into
// the module's list at load; CreateInterface answers from that list.
class InterfaceReg {
 public:
  InterfaceReg(InstantiateInterfaceFn fn, const char* name);

  InstantiateInterfaceFn m_CreateFn;
  const char* m_pName;
  InterfaceReg* m_pNext;
  static InterfaceReg* s_pInterfaceRegs;
};

#define EXPOSE_SINGLE_INTERFACE_GLOBALVAR(className, interfaceName, versionName, globalVar)                         \
  static void* __Create##className##interfaceName##_interface() { return static_cast<interfaceName*>(&globalVar); } \
  static InterfaceReg __g_Create##className##interfaceName##_reg(__Create##className##interfaceName##_interface,    \
                                                                 versionName)

// The module's factory: the interface registered under `name`, or null.
DLL_EXPORT void* CreateInterface(const char* name, int* returnCode);
