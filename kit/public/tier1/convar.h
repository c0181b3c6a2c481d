// Console variables and commands. Each module holds its own objects (tier1 is linked into every
// module); the process-wide registry in vstdlib joins objects of the same name: the first
// registration is the parent, later ones read and write through their link to it.
#pragma once

#include <cstddef>

#include "tier0/platform.h"

class ConVar;
class CCommand;
class ICvar;

#define FCVAR_NONE 0
#define FCVAR_CHEAT (1 << 14)
#define FCVAR_REPLICATED (1 << 13)

class ConCommandBase {
 public:
  ConCommandBase(const char* name, const char* helpText, int flags);
  ConCommandBase(const ConCommandBase&) = delete;
  ConCommandBase& operator=(const ConCommandBase&) = delete;
  virtual ~ConCommandBase();

  virtual bool IsCommand() const = 0;
  const char* GetName() const { return m_pszName; }
  const char* GetHelpText() const { return m_pszHelpString; }
  int GetFlags() const { return m_nFlags; }
  bool IsRegistered() const { return m_bRegistered; }
  // Where this object came among its module's registrations, from 1 (0: not registered); the
  // order of a module's static registrations is its link order.
  int RegistrationOrder() const { return m_nRegistrationOrder; }

  // Called by the registry. `parent` is the first registration of this name (this object itself
  // when it is the first); `previous` is the parent that is leaving when a parent unloads.
  virtual void LinkToParent(ConCommandBase* parent) = 0;
  virtual void BecomeParent(const ConCommandBase* previous) = 0;

 protected:
  void Register();
  void Unregister();

 private:
  const char* m_pszName;
  const char* m_pszHelpString;
  int m_nFlags;
  bool m_bRegistered = false;
  int m_nRegistrationOrder = 0;
};

class ConVar : public ConCommandBase {
 public:
  ConVar(const char* name, const char* defaultValue, int flags, const char* helpText);
  ConVar(const char* name, const char* defaultValue, int flags, const char* helpText, bool hasMin, float minValue,
         bool hasMax, float maxValue);
  ~ConVar() override;

  bool IsCommand() const override { return false; }

  // Reads always go through the parent link, so every module sees one value per name.
  float GetFloat() const { return m_pParent->m_fValue; }
  int GetInt() const { return m_pParent->m_nValue; }
  bool GetBool() const { return GetInt() != 0; }
  const char* GetString() const { return m_pParent->m_pszString; }
  const char* GetDefault() const { return m_pParent->m_pszDefaultValue; }
  bool GetMin(float& minValue) const;
  bool GetMax(float& maxValue) const;
  const ConVar* GetParent() const { return m_pParent; }

  // Parses `text` as a whole finite number, clamps it to the bounds and stores it with the
  // integer truncated toward zero. Text that is not such a number is refused with a console
  // warning naming the variable, and false; the old value stays.
  virtual bool SetValue(const char* text);
  virtual void SetValue(float value);
  virtual void SetValue(int value);
  void Revert() { SetValue(GetDefault()); }

  void LinkToParent(ConCommandBase* parent) override;
  void BecomeParent(const ConCommandBase* previous) override;

 private:
  void Init(const char* defaultValue);
  void Store(float value, const char* text);

  ConVar* m_pParent = this;
  const char* m_pszDefaultValue;
  char* m_pszString = nullptr;
  float m_fValue = 0.0f;
  int m_nValue = 0;
  bool m_bHasMin;
  float m_fMinVal;
  bool m_bHasMax;
  float m_fMaxVal;
};

using FnCommandCallback_t = void (*)(const CCommand& args);

class ConCommand : public ConCommandBase {
 public:
  ConCommand(const char* name, FnCommandCallback_t callback, const char* helpText = "", int flags = 0);
  ~ConCommand() override;

  bool IsCommand() const override { return true; }
  // Runs the command of the parent registration of this name.
  virtual void Dispatch(const CCommand& args);

  void LinkToParent(ConCommandBase* parent) override { m_pParent = static_cast<ConCommand*>(parent); }
  void BecomeParent(const ConCommandBase*) override { m_pParent = this; }

 private:
  FnCommandCallback_t m_fnCallback;
  ConCommand* m_pParent = this;
};

// Parses a console value: surrounding spaces allowed, the rest must be one finite number.
bool ParseConVarValue(const char* text, float* out);

// Truncates toward zero, saturating at the int range (the value is finite).
int ConVarFloatToInt(float value);

// The registry of this process (vstdlib), as seen from this module.
extern DLL_GLOBAL_EXPORT ICvar* cvar;
