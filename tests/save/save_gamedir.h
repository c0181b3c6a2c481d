// Saved-game tests write into a game directory of their own: a fresh copy of the content.
#pragma once

#include <string>
#include <vector>

#include "engine.h"

// A copy of the game's content under the test temporary folder, without a save folder.
std::string MakeGameDir(const std::string& name);
// The options with "-game" pointing at `gameDir`.
EngineOptions WithGameDir(EngineOptions options, const std::string& gameDir);

std::vector<unsigned char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
