#include "entityoutput.h"

#include <cstdio>

#include "eiface.h"

extern IVEngineServer* engine;

void CBaseEntityOutput::FireOutput(float value, CBaseEntity*, CBaseEntity*) {
  char text[32];
  snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
  engine->TraceEvents()->Event("output", m_pszName, "value", text);
}
