/*
 * Gives a test its own game folder: the constructor makes it, Write and Remove change files in it,
 * Options points the engine at it, and the destructor deletes it.
 */
#include "temp_game_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine_options.h"

namespace fs = std::filesystem;

TempGameDir::TempGameDir(Contents contents) {
  // mkdtemp replaces the X's in place, so the pattern becomes the folder's path.
  std::string pattern = testing::TempDir() + "game_XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  m_Path = pattern;
  if (contents == kCopyOfContent) {
    fs::copy(ContentDir(), m_Path, fs::copy_options::recursive);
    fs::remove_all(File("save"));
  }
}

TempGameDir::~TempGameDir() {
  // With an error code remove_all does not throw on a failed deletion, which a destructor must not
  // let out.
  std::error_code ignored;
  fs::remove_all(m_Path, ignored);
}

void TempGameDir::Write(const std::string& relative, std::string_view text) const {
  const fs::path file = File(relative);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushing here brings out a failed write while it can still be thrown.
  if (!out.flush()) throw std::runtime_error("can't write " + file.string());
}

void TempGameDir::Remove(const std::string& relative) const { fs::remove(File(relative)); }

EngineOptions TempGameDir::Options(EngineOptions options) const {
  // Stops one short, so a trailing "-game" without a value is left alone.
  for (size_t i = 0; i + 1 < options.args.size(); ++i) {
    if (options.args[i] == "-game") options.args[i + 1] = m_Path;
  }
  return options;
}
