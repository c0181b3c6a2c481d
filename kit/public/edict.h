// The engine's slot for one server entity; the engine networks entities through their edicts.
#pragma once

class IServerNetworkable;
class IServerUnknown;

#define MAX_EDICTS 2048

struct edict_t {
  int m_fStateFlags = 0;
  int m_NetworkSerialNumber = 0;
  bool m_bFree = true;
  IServerNetworkable* m_pNetworkable = nullptr;
  IServerUnknown* m_pUnk = nullptr;

  bool IsFree() const { return m_bFree; }
  IServerNetworkable* GetNetworkable() const { return m_pNetworkable; }
  IServerUnknown* GetUnknown() const { return m_pUnk; }
};
