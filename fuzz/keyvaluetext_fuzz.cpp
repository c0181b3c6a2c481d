// The key-value text reader of the HUD's scripts and the localiser's files: any text is either
// read into a tree no deeper than the limit, or refused with a reason and the old tree kept.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tier1/keyvaluetext.h"

namespace {

int Depth(const KeyValueText& node) {
  int deepest = 0;
  for (const KeyValueText& child : node.Children()) {
    const int depth = Depth(child);
    if (depth > deepest) deepest = depth;
  }
  return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyValueText tree;
  std::string error;
  if (!tree.Parse("kept { key value }", 18, &error)) std::abort();
  error.clear();
  if (tree.Parse(reinterpret_cast<const char*>(data), size, &error)) {
    if (Depth(tree) > KeyValueText::MAX_DEPTH + 1) std::abort();
  } else {
    if (error.empty() || tree.Name() != "kept" || !tree.Find("key")) std::abort();
  }
  return 0;
}
