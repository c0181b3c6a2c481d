/*
 * Stores the latest firing, counts it and writes its value to the trace.
 */
#include "entityoutput.h"

#include <cstdio>

#include "baseentity.h"
#include "eiface.h"

extern IVEngineServer* engine;

void CBaseEntityOutput::FireOutput(float value, CBaseEntity* activator, CBaseEntity* caller) {
  m_LastFiring.value = value;
  m_LastFiring.activator = activator;
  m_LastFiring.caller = caller;
  ++m_nTimesFired;
  char text[32];
  // Nine significant digits are enough to read the same float back.
  snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
  engine->TraceEvents()->Event("output", m_pszName, "value", text);
}
