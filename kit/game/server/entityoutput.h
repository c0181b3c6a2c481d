// Entity outputs: named events of an entity that maps connect to other entities' inputs.
#pragma once

class CBaseEntity;

class CBaseEntityOutput {
 public:
  explicit constexpr CBaseEntityOutput(const char* name) : m_pszName(name) {}

  const char* GetName() const { return m_pszName; }
  // Fires now, with the value, activator and caller for the connected inputs. Nothing in this
  // game connects an output yet, so firing reports the output and its value in the trace.
  void FireOutput(float value, CBaseEntity* activator, CBaseEntity* caller);

 private:
  const char* m_pszName;
};
