/*
 * Gives a saved-game test its own copy of the content: the path MakeGameDir returns goes into
 * WithGameDir, which points the engine's options at it.
 */
#include "save_gamedir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine_options.h"

std::string MakeGameDir(const std::string& name) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path dir = fs::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::copy(ContentDir(), dir, fs::copy_options::recursive);
  fs::remove_all(dir / "save");
  return dir.string();
}

EngineOptions WithGameDir(EngineOptions options, const std::string& gameDir) {
  // Stopping one short of the end guarantees a slot after each match; options without "-game" come
  // back unchanged.
  for (size_t i = 0; i + 1 < options.args.size(); ++i) {
    if (options.args[i] == "-game") options.args[i + 1] = gameDir;
  }
  return options;
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
