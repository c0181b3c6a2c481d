/*
 * Keeps a linked list of named factories that join it when constructed, and creates an interface
 * by its exact, case-sensitive name.
 */
#include "tier1/interface.h"

#include <cstring>

InterfaceReg* InterfaceReg::s_pInterfaceRegs = nullptr;

InterfaceReg::InterfaceReg(InstantiateInterfaceFn fn, const char* name)
    : m_CreateFn(fn), m_pName(name), m_pNext(s_pInterfaceRegs) {
  // New entries go first, so the latest registration of a duplicate name wins.
  s_pInterfaceRegs = this;
}

void* CreateInterface(const char* name, int* returnCode) {
  for (InterfaceReg* reg = InterfaceReg::s_pInterfaceRegs; reg; reg = reg->m_pNext) {
    if (name && strcmp(reg->m_pName, name) == 0) {
      if (returnCode) *returnCode = IFACE_OK;
      return reg->m_CreateFn();
    }
  }
  if (returnCode) *returnCode = IFACE_FAILED;
  return nullptr;
}
