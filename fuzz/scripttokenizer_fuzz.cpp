// The tokenizer of the HUD animation scripts: any text ends in the end or in an error with a
// reason, every token is bounded, and every step moves on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tier1/scripttokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CScriptTokenizer tokens(reinterpret_cast<const char*>(data), size);
  std::string word;
  // Each token takes at least one byte, so there are never more tokens than bytes.
  for (size_t steps = 0;; ++steps) {
    if (steps > size) std::abort();
    const CScriptTokenizer::Kind kind = tokens.Next(&word);
    if (kind == CScriptTokenizer::TOKEN_END) break;
    if (kind == CScriptTokenizer::TOKEN_ERROR) {
      if (!tokens.Error()[0]) std::abort();
      break;
    }
    if (kind == CScriptTokenizer::TOKEN_WORD && word.size() > CScriptTokenizer::MAX_TOKEN) std::abort();
  }
  return 0;
}
