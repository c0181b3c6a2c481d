// The process-wide console registry, kept by vstdlib.
#pragma once

#include "tier0/platform.h"

class ConCommandBase;
class ConVar;
class ConCommand;

#define CVAR_INTERFACE_VERSION "VEngineCvar004"

class ICvar {
 public:
  // The first registration of a name is its parent; a later one of the same kind is linked to
  // it. When a parent unregisters while others remain, the next one becomes the parent and
  // takes over the current value.
  virtual void RegisterConCommand(ConCommandBase* command) = 0;
  virtual void UnregisterConCommand(ConCommandBase* command) = 0;

  // The parent registration of a name (case-insensitive), or null.
  virtual ConCommandBase* FindCommandBase(const char* name) = 0;
  virtual ConVar* FindVar(const char* name) = 0;
  virtual ConCommand* FindCommand(const char* name) = 0;
  // Every registration of a name, in order of registration; returns how many there are.
  virtual int FindAll(const char* name, ConCommandBase** out, int max) = 0;

 protected:
  ~ICvar() = default;
};

#ifdef VSTDLIB_DLL_EXPORT
#define VSTDLIB_INTERFACE __attribute__((visibility("default")))
#else
#define VSTDLIB_INTERFACE
#endif

VSTDLIB_INTERFACE ICvar* VStdLib_GetICVar();
