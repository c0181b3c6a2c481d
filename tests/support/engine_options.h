// Engine options for runs in a test or benchmark: the shipped game directory, a quiet console
// that keeps what it prints, and one side's code linked into the binary where wanted.
#pragma once

#include <string>
#include <vector>

#include "engine.h"

// The game directory shipped with the sources.
std::string ContentDir();

// Options for a run with the content directory and a quiet console, capturing the output.
EngineOptions DefaultEngineOptions(std::vector<std::string> extraArgs = {});
// The server's code linked into this test binary runs in-process, with no client.
EngineOptions InProcessServerOptions(std::vector<std::string> extraArgs = {});
// The client's code linked into this test binary runs in-process; the server is server.so.
EngineOptions InProcessClientOptions(std::vector<std::string> extraArgs = {});
