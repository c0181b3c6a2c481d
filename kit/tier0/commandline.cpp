/*
 * Keeps a copy of the program's arguments and looks up switches by name, ignoring case. The text
 * form of ParmValue finds the switch through FindParm and takes the argument after it; the int and
 * float forms convert what the text form returns. CreateCmdLine replaces the stored list, so
 * lookups find nothing before it has run.
 */
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tier0/icommandline.h"

namespace {

class CCommandLine final : public ICommandLine {
 public:
  void CreateCmdLine(int argc, const char* const* argv) override { m_parms.assign(argv, argv + argc); }
  int ParmCount() const override { return static_cast<int>(m_parms.size()); }
  const char* GetParm(int index) const override {
    return index >= 0 && index < ParmCount() ? m_parms[index].c_str() : "";
  }
  int FindParm(const char* name) const override {
    // Argument 0 is skipped, which leaves 0 free to mean that the name was not found.
    for (int i = 1; i < ParmCount(); ++i) {
      if (strcasecmp(m_parms[i].c_str(), name) == 0) return i;
    }
    return 0;
  }
  const char* ParmValue(const char* name, const char* defaultValue) const override {
    const int i = FindParm(name);
    if (i == 0 || i + 1 >= ParmCount()) return defaultValue;
    const char* value = m_parms[i + 1].c_str();
    // A following switch or command is not this parameter's value; a signed number is.
    if (value[0] == '-' || value[0] == '+') {
      // "-5" is consumed whole and counts as a value, while "-game" stops strtod at its first
      // character and gives the default.
      char* end = nullptr;
      std::strtod(value, &end);
      if (end == value || *end != '\0') return defaultValue;
    }
    return value;
  }
  int ParmValue(const char* name, int defaultValue) const override {
    const char* value = ParmValue(name, static_cast<const char*>(nullptr));
    return value ? std::atoi(value) : defaultValue;
  }
  float ParmValue(const char* name, float defaultValue) const override {
    const char* value = ParmValue(name, static_cast<const char*>(nullptr));
    return value ? std::strtof(value, nullptr) : defaultValue;
  }

 private:
  std::vector<std::string> m_parms;
};

}  // namespace

ICommandLine* CommandLine() {
  static CCommandLine commandLine;
  return &commandLine;
}
