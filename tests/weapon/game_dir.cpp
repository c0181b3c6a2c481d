/*
 * Makes a temporary game folder, writes the given script into it and points the options' "-game"
 * value there; the destructor deletes the folder.
 */
#include "game_dir.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

TempGameDir::TempGameDir(const char* script) {
  char pattern[] = "/tmp/game_weapon_XXXXXX";
  const char* dir = mkdtemp(pattern);
  m_Path = dir ? dir : "/tmp";
  if (!script) return;
  const std::string scripts = m_Path + "/scripts";
  mkdir(scripts.c_str(), 0755);
  if (FILE* file = fopen((scripts + "/weapon_flashlight.txt").c_str(), "w")) {
    fputs(script, file);
    fclose(file);
  }
}

TempGameDir::~TempGameDir() {
  std::error_code ignored;
  // The constructor falls back to "/tmp" when mkdtemp fails; that shared folder must not be
  // deleted.
  if (m_Path != "/tmp") std::filesystem::remove_all(m_Path, ignored);
}

EngineOptions TempGameDir::Select(EngineOptions options) const {
  for (size_t i = 0; i + 1 < options.args.size(); ++i) {
    if (options.args[i] == "-game") options.args[i + 1] = m_Path;
  }
  return options;
}
