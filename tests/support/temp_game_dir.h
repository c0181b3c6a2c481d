// A game directory of one test's own: a copy of the content directory or an empty folder, with
// files of the test's choosing, removed with the object.
#pragma once

#include <string>
#include <string_view>

#include "engine.h"

class TempGameDir {
 public:
  enum Contents { kEmpty, kCopyOfContent };

  // A fresh folder under the test temporary folder. The copy leaves out the saved games that
  // runs of the engine may have left in the content directory. Throws when it cannot be made.
  explicit TempGameDir(Contents contents);
  ~TempGameDir();
  TempGameDir(const TempGameDir&) = delete;
  TempGameDir& operator=(const TempGameDir&) = delete;

  const std::string& Path() const { return m_Path; }
  // The path of a file given relative to the directory, as the engine spells it.
  std::string File(const std::string& relative) const { return m_Path + "/" + relative; }
  // Writes the file, making its folders; throws when it cannot.
  void Write(const std::string& relative, std::string_view text) const;
  void Remove(const std::string& relative) const;

  // The options with "-game" pointing here.
  EngineOptions Options(EngineOptions options) const;

 private:
  std::string m_Path;
};
