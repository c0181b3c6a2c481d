// The console registry. It holds only pointers to objects that live in the modules; the objects
// do the work on their values (through their own module's code), the registry only joins them.
#include <strings.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "icvar.h"
#include "tier0/dbg.h"
#include "tier1/convar.h"

namespace {

struct CaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

class CCvar final : public ICvar {
 public:
  void RegisterConCommand(ConCommandBase* command) override {
    std::vector<ConCommandBase*>& regs = m_names[command->GetName()];
    if (!regs.empty() && regs.front()->IsCommand() != command->IsCommand()) {
      Warning("%s: already registered as a %s; this %s is not joined to it\n", command->GetName(),
              regs.front()->IsCommand() ? "command" : "variable", command->IsCommand() ? "command" : "variable");
      command->LinkToParent(command);
      m_orphans.push_back(command);
      return;
    }
    regs.push_back(command);
    command->LinkToParent(regs.front());
  }

  void UnregisterConCommand(ConCommandBase* command) override {
    auto orphan = std::find(m_orphans.begin(), m_orphans.end(), command);
    if (orphan != m_orphans.end()) {
      m_orphans.erase(orphan);
      return;
    }
    auto it = m_names.find(command->GetName());
    if (it == m_names.end()) return;
    std::vector<ConCommandBase*>& regs = it->second;
    auto pos = std::find(regs.begin(), regs.end(), command);
    if (pos == regs.end()) return;
    const bool wasParent = pos == regs.begin();
    regs.erase(pos);
    if (regs.empty()) {
      m_names.erase(it);
      return;
    }
    if (wasParent) {
      // The leaving object is still intact: its value moves to the new parent before any
      // remaining registration is relinked, so nothing reads freed memory.
      regs.front()->BecomeParent(command);
      for (ConCommandBase* other : regs) other->LinkToParent(regs.front());
    }
  }

  ConCommandBase* FindCommandBase(const char* name) override {
    if (!name) return nullptr;
    auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : it->second.front();
  }

  ConVar* FindVar(const char* name) override {
    ConCommandBase* base = FindCommandBase(name);
    return base && !base->IsCommand() ? static_cast<ConVar*>(base) : nullptr;
  }

  ConCommand* FindCommand(const char* name) override {
    ConCommandBase* base = FindCommandBase(name);
    return base && base->IsCommand() ? static_cast<ConCommand*>(base) : nullptr;
  }

  int FindAll(const char* name, ConCommandBase** out, int max) override {
    if (!name) return 0;
    auto it = m_names.find(name);
    if (it == m_names.end()) return 0;
    const int count = static_cast<int>(it->second.size());
    for (int i = 0; i < count && i < max; ++i) out[i] = it->second[i];
    return count;
  }

 private:
  std::map<std::string, std::vector<ConCommandBase*>, CaseLess> m_names;
  std::vector<ConCommandBase*> m_orphans;
};

}  // namespace

ICvar* VStdLib_GetICVar() {
  // Never destroyed: module objects unregister during process exit, after static destructors
  // of this library may already have run.
  static CCvar* registry = new CCvar;
  return registry;
}
