// The process command line, shared by the engine and both modules.
#pragma once

#include "tier0/platform.h"

class ICommandLine {
 public:
  virtual void CreateCmdLine(int argc, const char* const* argv) = 0;
  virtual int ParmCount() const = 0;
  virtual const char* GetParm(int index) const = 0;
  // Index of the parameter, or 0 when absent (index 0 is the program name).
  virtual int FindParm(const char* name) const = 0;
  // The value following the parameter, or the default when the parameter or its value is absent.
  virtual const char* ParmValue(const char* name, const char* defaultValue = nullptr) const = 0;
  virtual int ParmValue(const char* name, int defaultValue) const = 0;
  virtual float ParmValue(const char* name, float defaultValue) const = 0;

 protected:
  ~ICommandLine() = default;
};

PLATFORM_INTERFACE ICommandLine* CommandLine();
