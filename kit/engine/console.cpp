// The engine's console: queued text split into commands, the engine's own commands, and the
// registry's variables and commands by name.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine_internal.h"
#include "icvar.h"
#include "tier0/dbg.h"
#include "tier1/ccommand.h"
#include "tier1/convar.h"
#include "tier1/regularfile.h"

namespace {

constexpr float kForwardSpeed = 450.0f;
constexpr float kSideSpeed = 450.0f;
constexpr int kMaxExecDepth = 16;

struct ButtonCommand {
  const char* name;
  int bit;
};

const ButtonCommand kButtons[] = {
    {"forward", IN_FORWARD},     {"back", IN_BACK},     {"moveleft", IN_MOVELEFT},
    {"moveright", IN_MOVERIGHT}, {"jump", IN_JUMP},     {"speed", IN_SPEED},
    {"duck", IN_DUCK},           {"attack", IN_ATTACK}, {"use", IN_USE},
};

bool ParseInt(const char* text, int* out) {
  char* end = nullptr;
  const long value = strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 1000000) return false;
  *out = static_cast<int>(value);
  return true;
}

void PrintVar(const ConVar* var) {
  Msg("\"%s\" = \"%s\" ( def. \"%s\" )", var->GetName(), var->GetString(), var->GetDefault());
  float bound = 0.0f;
  if (var->GetMin(bound)) Msg(" min. %g", static_cast<double>(bound));
  if (var->GetMax(bound)) Msg(" max. %g", static_cast<double>(bound));
  Msg("\n");
  if (var->GetHelpText()[0]) Msg(" - %s\n", var->GetHelpText());
}

}  // namespace

void CEngineHost::Impl::ExecuteBuffered() {
  // "wait N" lets N ticks run before the rest of the text: the tick that ran the wait counts.
  if (waitTicks > 0 && --waitTicks > 0) return;
  ExecuteAbove(0);
}

void CEngineHost::Impl::ExecuteAbove(size_t levels) {
  char command[CCommand::COMMAND_MAX_LENGTH];
  while (commands.Levels() > levels && waitTicks == 0 && !quit) {
    bool truncated = false;
    if (!commands.Next(command, sizeof(command), &truncated)) break;
    if (truncated) {
      Warning("Command too long (more than %d characters); ignored\n", CCommand::COMMAND_MAX_LENGTH - 1);
      continue;
    }
    if (command[0]) ExecuteCommand(command);
  }
}

void CEngineHost::Impl::ExecuteCommand(const char* text) {
  CCommand args;
  if (!args.Tokenize(text)) {
    Warning("Command too long or with too many arguments; ignored\n");
    return;
  }
  if (args.ArgC() == 0) return;
  if (ExecuteEngineCommand(args)) return;

  ConCommandBase* base = VStdLib_GetICVar()->FindCommandBase(args[0]);
  if (!base) {
    Msg("Unknown command \"%s\"\n", args[0]);
    return;
  }
  if (base->IsCommand()) {
    side = Side::Server;
    static_cast<ConCommand*>(base)->Dispatch(args);
    side = Side::Engine;
    return;
  }
  auto* var = static_cast<ConVar*>(base);
  if (args.ArgC() == 1) {
    PrintVar(var);
    return;
  }
  // One argument is the value as typed, quotes removed; more are taken as the text after the name.
  var->SetValue(args.ArgC() == 2 ? args[1] : args.ArgS());
}

bool CEngineHost::Impl::ExecuteEngineCommand(const CCommand& args) {
  const char* name = args[0];
  if ((name[0] == '+' || name[0] == '-') && name[1]) {
    for (const ButtonCommand& b : kButtons) {
      if (strcmp(name + 1, b.name) == 0) {
        buttons = name[0] == '+' ? (buttons | b.bit) : (buttons & ~b.bit);
        return true;
      }
    }
    return false;
  }
  if (strcmp(name, "exec") == 0) {
    if (args.ArgC() < 2) {
      Msg("exec <filename>: runs a script from the cfg folder\n");
    } else {
      Exec(args[1]);
    }
    return true;
  }
  if (strcmp(name, "save") == 0 || strcmp(name, "load") == 0) {
    if (args.ArgC() < 2) {
      Msg("%s <name>: %s the game in the save folder\n", name, name[0] == 's' ? "saves" : "loads");
    } else if (name[0] == 's') {
      SaveGame(args[1]);
    } else {
      LoadGame(args[1]);
    }
    return true;
  }
  if (strcmp(name, "wait") == 0) {
    int ticks = 1;
    if (args.ArgC() > 1 && !ParseInt(args[1], &ticks)) {
      Warning("wait: \"%s\" is not a number of ticks\n", args[1]);
      return true;
    }
    waitTicks = ticks;
    return true;
  }
  if (strcmp(name, "pause") == 0) {
    paused = true;
    Msg("Paused\n");
    return true;
  }
  if (strcmp(name, "unpause") == 0) {
    paused = false;
    Msg("Unpaused\n");
    return true;
  }
  if (strcmp(name, "quit") == 0 || strcmp(name, "exit") == 0) {
    quit = true;
    return true;
  }
  if (strcmp(name, "echo") == 0) {
    for (int i = 1; i < args.ArgC(); ++i) Msg("%s%s", i > 1 ? " " : "", args[i]);
    Msg("\n");
    return true;
  }
  if (strcmp(name, "impulse") == 0) {
    int impulse = 0;
    if (args.ArgC() < 2 || !ParseInt(args[1], &impulse) || impulse > 255) {
      Warning("impulse: needs a number from 0 to 255\n");
      return true;
    }
    pendingImpulse = static_cast<unsigned char>(impulse);
    return true;
  }
  if (strcmp(name, "setang") == 0) {
    for (int i = 0; i < 3; ++i) {
      float value = 0.0f;
      if (args.ArgC() > i + 1 && ParseConVarValue(args[i + 1], &value)) viewAngles[i] = value;
    }
    return true;
  }
  if (strcmp(name, "report") == 0) {
    PrintReport(args);
    return true;
  }
  return false;
}

bool NameHoldsPath(const char* name) {
  return strchr(name, '/') || strchr(name, '\\') || strstr(name, "..") || name[0] == '\0';
}

namespace {

// What a script may hold; anything larger is refused unread.
constexpr long long kMaxScriptBytes = 16ll << 20;

void WarnTooLarge(const char* file, long long bytes) {
  Warning("exec: refusing %s: it holds %lld bytes, more than the %lld-byte (16 MiB) limit for a script\n", file, bytes,
          kMaxScriptBytes);
}

// Reads a script whole; false after a warning naming it. Only a regular file (once links are
// followed) is read, so a device or a pipe can neither hang the console nor fill the memory.
bool ReadScript(const char* name, const char* file, const std::string& path, std::string* text) {
  struct stat info = {};
  const int fd = OpenRegularFile(path, &info);
  if (fd == -2) {
    Warning("exec: refusing %s: it is %s, not a script file\n", file, FileKind(info.st_mode));
    return false;
  }
  if (fd < 0) {
    const bool missing = errno == ENOENT;
    Warning("exec: couldn't exec %s%s%s\n", name, missing ? "" : ": ", missing ? "" : strerror(errno));
    return false;
  }
  bool ok = true;
  if (info.st_size > kMaxScriptBytes) {
    WarnTooLarge(file, static_cast<long long>(info.st_size));
    ok = false;
  }
  if (ok) text->reserve(static_cast<size_t>(info.st_size));
  char chunk[1 << 16];
  while (ok) {
    const ssize_t got = read(fd, chunk, sizeof(chunk));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Warning("exec: couldn't read %s: %s\n", file, strerror(errno));
      ok = false;
    } else if (static_cast<long long>(text->size()) + got > kMaxScriptBytes) {
      // It grew since it was measured.
      WarnTooLarge(file, static_cast<long long>(text->size()) + got);
      ok = false;
    } else {
      text->append(chunk, static_cast<size_t>(got));
    }
  }
  close(fd);
  return ok;
}

// A NUL byte would end the text early for the command parser: each line that holds one is
// dropped with a warning, and the rest of the script is kept.
void DropLinesWithNul(const char* file, std::string* text) {
  if (text->find('\0') == std::string::npos) return;
  std::string kept;
  kept.reserve(text->size());
  int line = 1;
  for (size_t start = 0; start < text->size(); ++line) {
    size_t end = text->find('\n', start);
    end = end == std::string::npos ? text->size() : end + 1;
    const std::string_view view(text->data() + start, end - start);
    if (view.find('\0') == std::string_view::npos) {
      kept.append(view);
    } else {
      Warning("exec: %s line %d holds a NUL byte; the line is skipped\n", file, line);
    }
    start = end;
  }
  text->swap(kept);
}

}  // namespace

void CEngineHost::Impl::Exec(const char* name) {
  // Scripts come only from the game directory's cfg folder.
  if (NameHoldsPath(name)) {
    Warning("exec: refusing \"%s\": a script name may not hold a path\n", name);
    return;
  }
  std::string file = name;
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".cfg") != 0) file += ".cfg";
  // The exec command came from a text nested this deep.
  if (commands.Depth() >= kMaxExecDepth) {
    Warning("exec: refusing %s: scripts may nest only %d deep\n", file.c_str(), kMaxExecDepth);
    return;
  }
  std::string script;
  if (!ReadScript(name, file.c_str(), gameDir + "/cfg/" + file, &script)) return;
  DropLinesWithNul(file.c_str(), &script);
  // The script runs in place of the exec command, ahead of whatever was queued after it.
  commands.Push(std::move(script), commands.Depth() + 1);
}

void CEngineHost::Impl::BuildUserCmd() {
  cmd = CUserCmd();
  cmd.command_number = ++commandNumber;
  cmd.tick_count = tick;
  cmd.viewangles = viewAngles;
  cmd.buttons = buttons;
  if (buttons & IN_FORWARD) cmd.forwardmove += kForwardSpeed;
  if (buttons & IN_BACK) cmd.forwardmove -= kForwardSpeed;
  if (buttons & IN_MOVERIGHT) cmd.sidemove += kSideSpeed;
  if (buttons & IN_MOVELEFT) cmd.sidemove -= kSideSpeed;
  cmd.impulse = pendingImpulse;
  pendingImpulse = 0;
}

namespace {

// Prints the trace's state keys as "path = value" lines.
void PrintJsonFlat(const std::string& json, const CCommand& filter) {
  std::string path;
  std::vector<size_t> stack;
  std::string key;
  bool inString = false;
  std::string token;
  size_t i = 0;
  auto flush = [&](const std::string& value) {
    std::string full = path.empty() ? key : path + "." + key;
    bool wanted = filter.ArgC() < 2;
    for (int i = 1; i < filter.ArgC() && !wanted; ++i) wanted = full.rfind(filter[i], 0) == 0;
    if (wanted) Msg("  %s = %s\n", full.c_str(), value.c_str());
  };
  int arrayDepth = 0;
  for (; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\' && i + 1 < json.size()) {
        token += json[++i];
      } else if (c == '"') {
        inString = false;
      } else {
        token += c;
      }
      continue;
    }
    if (arrayDepth > 0) {
      token += c;
      if (c == '[') ++arrayDepth;
      if (c == ']' && --arrayDepth == 0) {
        flush(token);
        token.clear();
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case ':':
        key = token;
        token.clear();
        break;
      case '{':
        stack.push_back(path.size());
        if (!key.empty()) path = path.empty() ? key : path + "." + key;
        key.clear();
        break;
      case '}':
      case ',':
        if (!token.empty()) flush(token);
        token.clear();
        if (c == '}' && !stack.empty()) {
          path.resize(stack.back());
          stack.pop_back();
        }
        break;
      case '[':
        arrayDepth = 1;
        token.assign(1, '[');
        break;
      default:
        token += c;
    }
  }
}

}  // namespace

void CEngineHost::Impl::PrintReport(const CCommand& filter) {
  // The state as the last tick left it (before the first tick: as the spawn left it).
  BuildTraceJson(false);
  if (tick == 0) {
    Msg("State at start:\n");
  } else {
    Msg("State after tick %d:\n", tick - 1);
  }
  PrintJsonFlat(json.Text(), filter);
}
