/*
 * Builds the option sets in layers: the in-process variants take the default set and point one
 * side's factory at the CreateInterface linked into the binary.
 */
#include "engine_options.h"

std::string ContentDir() { return GAME_CONTENT_DIR; }

EngineOptions DefaultEngineOptions(std::vector<std::string> extraArgs) {
  EngineOptions options;
  options.args = {"engine", "-game", ContentDir(), "-quiet"};
  // Extra arguments go last, after the program name and the fixed ones.
  options.args.insert(options.args.end(), extraArgs.begin(), extraArgs.end());
  options.captureOutput = true;
  options.keepTraceLine = true;
  return options;
}

EngineOptions InProcessServerOptions(std::vector<std::string> extraArgs) {
  EngineOptions options = DefaultEngineOptions(std::move(extraArgs));
  options.serverFactory = CreateInterface;
  options.withClient = false;
  return options;
}

EngineOptions InProcessClientOptions(std::vector<std::string> extraArgs) {
  EngineOptions options = DefaultEngineOptions(std::move(extraArgs));
  options.clientFactory = CreateInterface;
  return options;
}
