// The console's command splitter and tokenizer: any text splits into commands that fit their
// buffers, and every command either tokenizes or is refused whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tier1/ccommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  char command[CCommand::COMMAND_MAX_LENGTH];
  const char* p = text.c_str();
  int guard = 0;
  while (p && *p) {
    bool truncated = false;
    const char* next = NextConsoleCommand(p, command, sizeof(command), &truncated);
    if (strlen(command) >= sizeof(command)) std::abort();
    if (next && next <= p) std::abort();  // always makes progress
    CCommand args;
    if (args.Tokenize(command)) {
      if (args.ArgC() > CCommand::COMMAND_MAX_ARGC) std::abort();
      for (int i = 0; i < args.ArgC(); ++i) {
        if (strlen(args[i]) >= CCommand::COMMAND_MAX_LENGTH) std::abort();
      }
    } else if (args.ArgC() != 0) {
      std::abort();
    }
    p = next;
    if (++guard > static_cast<int>(size) + 1) std::abort();
  }
  return 0;
}
