// The engine executable: a headless session, e.g. `engine -game content +exec demo`.
#include <string>
#include <vector>

#include "engine.h"

int main(int argc, char** argv) {
  EngineOptions options;
  options.args.assign(argv, argv + argc);
  CEngineHost host;
  if (!host.Start(options)) return 1;
  const int status = host.RunSession();
  host.Shutdown();
  return status;
}
