/*
 * Keeps model names in the order they were first added and never removes one, so an index stays
 * valid as the list grows.
 */
#include "precache.h"

#include <string>
#include <vector>

namespace {

struct PrecacheList {
  std::vector<std::string> names;

  int Find(const char* name) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  int Add(const char* name) {
    if (!name || !name[0]) return -1;
    const int found = Find(name);
    if (found >= 0) return found;
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
  }
};

// Built on first call, so static initialisers in other translation units can already use it.
PrecacheList& Models() {
  static PrecacheList list;
  return list;
}

}  // namespace

int PrecacheModel(const char* name) { return Models().Add(name); }
bool IsModelPrecached(const char* name) { return name && Models().Find(name) >= 0; }
