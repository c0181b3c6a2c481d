// Files of the game directory (the engine's "-game" folder) that the client reads.
#pragma once

#include <string>

// The path of a file given relative to the game directory; false (with a warning naming
// `reader`) for a name that would reach outside it.
bool GameFilePath(const char* relative, const char* reader, std::string* path);
