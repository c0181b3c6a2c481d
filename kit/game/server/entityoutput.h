// Entity outputs: named events of an entity that maps connect to other entities' inputs.
#pragma once

#include "ehandle.h"

class CBaseEntity;

class CBaseEntityOutput {
 public:
  // What a firing hands to the connected inputs. The handles resolve to none once the entity
  // is gone.
  struct Firing {
    float value = 0.0f;
    CHandle<CBaseEntity> activator;
    CHandle<CBaseEntity> caller;
  };

  explicit constexpr CBaseEntityOutput(const char* name) : m_pszName(name) {}

  const char* GetName() const { return m_pszName; }
  // Fires now, with the value, activator and caller for the connected inputs. Nothing in this
  // game connects an output yet, so firing reports the output and its value in the trace and
  // keeps what it would have handed on.
  void FireOutput(float value, CBaseEntity* activator, CBaseEntity* caller);
  // The last firing, and how many there have been.
  const Firing& LastFiring() const { return m_LastFiring; }
  int TimesFired() const { return m_nTimesFired; }

 private:
  const char* m_pszName;
  Firing m_LastFiring;
  int m_nTimesFired = 0;
};
