// The key-value reader of the game's scripts: what it reads, and damaged text refused whole.
#include "tier1/KeyValues.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tier1/scripttokenizer.h"

namespace {

// Some lookups use another case than the script does ("PRINTNAME" for "printname", "sounddata" for
// "SoundData"), so this also holds the reader to ignoring case in keys.
TEST(KeyValues, ReadsQuotedAndBareWordsSectionsAndComments) {
  const std::string text =
      "// a script\n"
      "WeaponData\n"
      "{\n"
      "  \"printname\" \"Flash light\"  // trailing comment\n"
      "  bucket 3\n"
      "  \"empty\" \"\"\n"
      "  SoundData { \"single_shot\" \"A.B\" }\n"
      "}\n";
  KeyValues kv;
  std::string error;
  ASSERT_TRUE(kv.LoadFromBuffer(text.data(), text.size(), &error)) << error;
  EXPECT_STREQ(kv.GetName(), "WeaponData");
  EXPECT_STREQ(kv.GetString("PRINTNAME"), "Flash light");
  EXPECT_EQ(kv.GetInt("bucket"), 3);
  // A key that is present with an empty value wins over the default; the default is for a missing
  // key or, as below, for one that is a section.
  EXPECT_STREQ(kv.GetString("empty", "x"), "");
  EXPECT_STREQ(kv.GetString("missing", "fallback"), "fallback");
  EXPECT_STREQ(kv.GetString("SoundData", "a section is not a value"), "a section is not a value");
  ASSERT_NE(kv.FindKey("sounddata"), nullptr);
  EXPECT_STREQ(kv.FindKey("sounddata")->GetString("single_shot"), "A.B");
  EXPECT_EQ(kv.GetInt("printname", -7), -7);  // not a number
}

TEST(KeyValues, DamagedTextIsRefusedWholeWithWhere) {
  // R and the 40 nested sections make 41 open braces, matched by 41 closing ones, so the depth is
  // the one thing wrong with this text.
  std::string deep = "R {";
  for (int i = 0; i < 40; ++i) deep += " k {";
  deep += std::string(41, '}');
  const std::string longToken = "R { k \"" + std::string(2000, 'x') + "\" }";
  const struct Case {
    // A std::string rather than a pointer, because one case holds a zero byte: its length of 13
    // carries the text past that byte to the closing brace.
    std::string text;
    const char* error;
  } cases[] = {
      {"", "line 1: empty text"},
      {"R", "line 1: expected '{' after the section name"},
      {"{ }", "line 1: expected a section name"},
      {"R {\n \"k\" \"v\"\n", "line 3: missing '}'"},
      {"R { \"k\" }", "line 1: a key without a value"},
      {"R { \"k\" \"v }", "line 1: a quoted text is not closed"},
      {"R { \"k\" \"v\n\" }", "line 1: a quoted text runs past the end of its line"},
      {"R { } }", "line 1: text after the end of the section"},
      {"R { { } }", "line 1: expected a key"},
      {std::string("R { k \"a\0b\" }", 13), "line 1: a zero byte in the text"},
      {deep, "line 1: sections nested too deep"},
      {longToken, "line 1: a key or value is too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The name set here and the empty child list are what a refused load must leave behind; a
    // reader that filled the object while parsing would fail the checks below.
    KeyValues kv("Before");
    std::string error;
    EXPECT_FALSE(kv.LoadFromBuffer(c.text.data(), c.text.size(), &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_STREQ(kv.GetName(), "Before");
    EXPECT_EQ(kv.GetChildCount(), 0);
  }
}

TEST(KeyValues, MissingFileIsRefused) {
  KeyValues kv;
  std::string error;
  EXPECT_FALSE(kv.LoadFromFile("/nonexistent/scripts/none.txt", &error));
  // No line number here, as there is no text to count lines in.
  EXPECT_EQ(error, "cannot open the file");
}

// Both readers of the game's text files take only a regular file: a pipe would wait for a writer
// forever, a device would fill the memory.
TEST(ScriptFiles, WhatIsNotARegularFileIsRefusedUnread) {
  // The process id keeps test processes running at the same time apart; remove_all clears what an
  // earlier run with the same id left, which would make mkfifo fail.
  const std::string dir = testing::TempDir() + "script_files_" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/folder");
  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
  // A link reaches a device without the rights needed to make one. The expected error speaks of a
  // device, so the readers have to judge the link's target and not the link.
  std::filesystem::create_symlink("/dev/zero", dir + "/device");
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"folder", "it is a directory, not a regular file"},
      {"pipe", "it is a pipe, not a regular file"},
      {"device", "it is a device, not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    KeyValues kv("Before");
    std::string error;
    EXPECT_FALSE(kv.LoadFromFile(path.c_str(), &error));
    EXPECT_EQ(error, c.error);
    EXPECT_STREQ(kv.GetName(), "Before");
    std::string text = "kept";
    // Cleared so that the message LoadFromFile left can't pass for the one ReadScriptFile has to
    // give.
    error.clear();
    EXPECT_FALSE(ReadScriptFile(path.c_str(), KeyValues::MAX_TEXT, &text, &error));
    EXPECT_EQ(error, c.error);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
