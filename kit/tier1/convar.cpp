/*
 * Holds the values of console variables, runs console commands and ties both to the registry.
 * Constructing an object registers it, and LinkToParent then points it at the first object of its
 * name; reads, writes and Dispatch follow that link, so the parent's value, bounds and callback
 * count. New values pass through Store, which clamps them and keeps text, float and integer in
 * step. When a parent leaves, BecomeParent carries its value over to the successor.
 */
#include "tier1/convar.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "icvar.h"
#include "tier0/dbg.h"
#include "tier1/ccommand.h"

ICvar* cvar = nullptr;

namespace {

ICvar* Registry() {
  // Fetched on first use because static objects register from their constructors, whose order
  // across source files is not fixed.
  if (!cvar) cvar = VStdLib_GetICVar();
  return cvar;
}

char* CopyText(const char* text) {
  const size_t len = strlen(text);
  char* copy = new char[len + 1];
  memcpy(copy, text, len + 1);
  return copy;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

bool ParseConVarValue(const char* text, float* out) {
  if (!text) return false;
  while (IsSpace(*text)) ++text;
  if (*text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text, &end);
  if (end == text) return false;
  while (IsSpace(*end)) ++end;
  // strtof also accepts "inf" and "nan" and turns "1e50" into infinity; the finite test refuses
  // those.
  if (*end != '\0' || !std::isfinite(value)) return false;
  *out = value;
  return true;
}

int ConVarFloatToInt(float value) {
  // 2147483648 is exact as a float while INT_MAX is not, and casting a float outside the int range
  // is undefined.
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

ConCommandBase::ConCommandBase(const char* name, const char* helpText, int flags)
    : m_pszName(name), m_pszHelpString(helpText ? helpText : ""), m_nFlags(flags) {}

ConCommandBase::~ConCommandBase() = default;

void ConCommandBase::Register() {
  // tier1 is linked into each module, so this counts the module's own registrations.
  static int s_nRegistrations = 0;
  Registry()->RegisterConCommand(this);
  m_bRegistered = true;
  m_nRegistrationOrder = ++s_nRegistrations;
}

void ConCommandBase::Unregister() {
  if (!m_bRegistered) return;
  Registry()->UnregisterConCommand(this);
  m_bRegistered = false;
}

ConVar::ConVar(const char* name, const char* defaultValue, int flags, const char* helpText)
    : ConVar(name, defaultValue, flags, helpText, false, 0.0f, false, 0.0f) {}

ConVar::ConVar(const char* name, const char* defaultValue, int flags, const char* helpText, bool hasMin, float minValue,
               bool hasMax, float maxValue)
    : ConCommandBase(name, helpText, flags),
      m_pszDefaultValue(defaultValue ? defaultValue : ""),
      m_bHasMin(hasMin),
      m_fMinVal(minValue),
      m_bHasMax(hasMax),
      m_fMaxVal(maxValue) {
  // The bounds are already set, as Store clamps to them, and the value exists before the registry
  // sees the object.
  Init(m_pszDefaultValue);
  Register();
}

ConVar::~ConVar() {
  // Must come before the text is freed, since a successor may copy it in BecomeParent.
  Unregister();
  delete[] m_pszString;
}

void ConVar::Init(const char* defaultValue) {
  float value = 0.0f;
  // A default that is not a number counts as 0 but keeps its text, unless the bounds shift the 0.
  if (!ParseConVarValue(defaultValue, &value)) value = 0.0f;
  Store(value, defaultValue);
}

bool ConVar::GetMin(float& minValue) const {
  minValue = m_pParent->m_fMinVal;
  return m_pParent->m_bHasMin;
}

bool ConVar::GetMax(float& maxValue) const {
  maxValue = m_pParent->m_fMaxVal;
  return m_pParent->m_bHasMax;
}

bool ConVar::SetValue(const char* text) {
  float value = 0.0f;
  if (!ParseConVarValue(text, &value)) {
    Warning("%s: \"%s\" is not a number; the value stays \"%s\"\n", GetName(), text ? text : "", GetString());
    return false;
  }
  m_pParent->Store(value, text);
  return true;
}

void ConVar::SetValue(float value) {
  if (!std::isfinite(value)) {
    Warning("%s: a value that is not finite is refused; the value stays \"%s\"\n", GetName(), GetString());
    return;
  }
  m_pParent->Store(value, nullptr);
}

void ConVar::SetValue(int value) { SetValue(static_cast<float>(value)); }

void ConVar::Store(float value, const char* text) {
  const float given = value;
  if (m_bHasMin && value < m_fMinVal) value = m_fMinVal;
  if (m_bHasMax && value > m_fMaxVal) value = m_fMaxVal;
  char formatted[32];
  // Text is kept as given unless clamping changed the number: with a maximum of 1, "0.50" stays
  // "0.50" and "1.50" becomes "1". Nine digits are enough to restore a float exactly.
  if (!text || value != given) {
    snprintf(formatted, sizeof(formatted), "%.9g", static_cast<double>(value));
    text = formatted;
  } else {
    while (IsSpace(*text)) ++text;
  }
  // Copied before the old text is freed, because text may point into it, as when GetString's
  // result is passed to SetValue.
  char* copy = CopyText(text);
  // Trailing spaces around a refused-or-accepted number are not part of the value text.
  for (size_t len = strlen(copy); len > 0 && IsSpace(copy[len - 1]); --len) copy[len - 1] = '\0';
  delete[] m_pszString;
  m_pszString = copy;
  m_fValue = value;
  m_nValue = ConVarFloatToInt(value);
}

void ConVar::LinkToParent(ConCommandBase* parent) {
  // A command can hold the same name; the cast would then be wrong, so the variable stays its own
  // parent.
  m_pParent = parent->IsCommand() ? this : static_cast<ConVar*>(parent);
}

void ConVar::BecomeParent(const ConCommandBase* previous) {
  if (previous && !previous->IsCommand()) {
    const auto* old = static_cast<const ConVar*>(previous);
    char* copy = CopyText(old->m_pszString);
    delete[] m_pszString;
    m_pszString = copy;
    m_fValue = old->m_fValue;
    m_nValue = old->m_nValue;
  }
  m_pParent = this;
}

ConCommand::ConCommand(const char* name, FnCommandCallback_t callback, const char* helpText, int flags)
    : ConCommandBase(name, helpText, flags), m_fnCallback(callback) {
  Register();
}

ConCommand::~ConCommand() { Unregister(); }

void ConCommand::Dispatch(const CCommand& args) {
  // Forwarding ends at the object that is its own parent; a null callback there does nothing.
  if (m_pParent != this) {
    m_pParent->Dispatch(args);
    return;
  }
  if (m_fnCallback) m_fnCallback(args);
}
