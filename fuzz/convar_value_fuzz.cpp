// The console-variable text parser and a bounded variable's store: any text is either refused
// or stored as a finite, clamped value with a consistent integer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tier0/dbg.h"
#include "tier1/convar.h"

namespace {
bool Silent(SpewType_t, const char*) { return false; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool silenced = (SpewOutputFunc(Silent), true);
  (void)silenced;
  static ConVar bounded("fuzz_bounded", "0.5", 0, "", true, -2.0f, true, 3.0f);
  const std::string text(reinterpret_cast<const char*>(data), size);

  float parsed = 0.0f;
  if (ParseConVarValue(text.c_str(), &parsed) && !std::isfinite(parsed)) std::abort();

  const float before = bounded.GetFloat();
  const bool accepted = bounded.SetValue(text.c_str());
  const float value = bounded.GetFloat();
  if (!accepted && value != before) std::abort();
  if (!std::isfinite(value) || value < -2.0f || value > 3.0f) std::abort();
  if (bounded.GetInt() != static_cast<int>(value)) std::abort();
  return 0;
}
