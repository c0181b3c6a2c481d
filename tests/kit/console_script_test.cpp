// Console scripts through the real engine host: what `exec` refuses, what a bad byte costs, and
// that the rest of the session runs after a refusal. Several of these hung the session once, so
// their binary runs under a ctest time limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine_fixture.h"
#include "temp_game_dir.h"

namespace {

namespace fs = std::filesystem;

class ConsoleScript : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine(gameDir.Options(DefaultEngineOptions()));
    host.TakeOutput();
  }

  fs::path Cfg(const std::string& file) const { return gameDir.File("cfg/" + file); }
  void Write(const std::string& file, const std::string& text) const { gameDir.Write("cfg/" + file, text); }
  // Runs console text now and returns everything it printed.
  std::string Run(const std::string& text) {
    EngineTest::Console(text);
    return host.TakeOutput();
  }

  TempGameDir gameDir{TempGameDir::kCopyOfContent};
};

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(ConsoleScript, NestingStopsAtSixteenAndTheRestRuns) {
  struct Case {
    const char* row;
    std::map<std::string, std::string> scripts;
    const char* exec;
    std::string expected;
  };
  const Case cases[] = {
      {"a script that execs itself",
       {{"self.cfg", "echo in\nexec self\necho out\n"}},
       "exec self; echo next",
       Repeat("in\n", 16) + "exec: refusing self.cfg: scripts may nest only 16 deep\n" + Repeat("out\n", 16) +
           "next\n"},
      {"two scripts that exec each other",
       {{"ping.cfg", "echo ping\nexec pong.cfg\n"}, {"pong.cfg", "echo pong\nexec ping\n"}},
       "exec ping; echo next",
       Repeat("ping\npong\n", 8) + "exec: refusing ping.cfg: scripts may nest only 16 deep\nnext\n"},
      {"nesting sixteen deep is allowed",
       {{"d1.cfg", "exec d2\n"},
        {"d2.cfg", "exec d3\n"},
        {"d3.cfg", "exec d4\n"},
        {"d4.cfg", "exec d5\n"},
        {"d5.cfg", "exec d6\n"},
        {"d6.cfg", "exec d7\n"},
        {"d7.cfg", "exec d8\n"},
        {"d8.cfg", "exec d9\n"},
        {"d9.cfg", "exec d10\n"},
        {"d10.cfg", "exec d11\n"},
        {"d11.cfg", "exec d12\n"},
        {"d12.cfg", "exec d13\n"},
        {"d13.cfg", "exec d14\n"},
        {"d14.cfg", "exec d15\n"},
        {"d15.cfg", "exec d16\n"},
        {"d16.cfg", "echo deep\n"}},
       "exec d1; echo next",
       "deep\nnext\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    for (const auto& [file, text] : c.scripts) Write(file, text);
    EXPECT_EQ(Run(c.exec), c.expected);
  }
  // A script run later starts again from the top level.
  EXPECT_EQ(Run("exec d1"), "deep\n");
}

TEST_F(ConsoleScript, ExecRefusesWhatIsNotARegularFile) {
  Write("real.cfg", "echo real\n");
  fs::create_directory(Cfg("folder.cfg"));
  fs::create_symlink("/dev/zero", Cfg("zero.cfg"));
  fs::create_directory_symlink(Cfg("folder.cfg"), Cfg("linked_folder.cfg"));
  fs::create_symlink(Cfg("real.cfg"), Cfg("linked_real.cfg"));
  fs::create_symlink(Cfg("loop.cfg"), Cfg("loop.cfg"));
  ASSERT_EQ(mkfifo(Cfg("pipe.cfg").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string expected;
  };
  const Case cases[] = {
      {"folder", "exec: refusing folder.cfg: it is a directory, not a script file\n"},
      {"linked_folder", "exec: refusing linked_folder.cfg: it is a directory, not a script file\n"},
      {"zero", "exec: refusing zero.cfg: it is a device, not a script file\n"},
      {"pipe", "exec: refusing pipe.cfg: it is a pipe, not a script file\n"},
      // There, but it cannot be opened: the warning says why rather than calling it missing.
      {"loop", "exec: couldn't exec loop: Too many levels of symbolic links\n"},
      // A link to a script is the script.
      {"linked_real", "real\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(std::string("exec ") + c.name + "; echo next"), c.expected + "next\n");
  }
}

TEST_F(ConsoleScript, ExecRefusesAScriptAboveSixteenMebibytes) {
  constexpr long kLimit = 16l << 20;
  // A comment line fills the script up to its size; the command after it shows that it ran.
  const std::string tail = "\necho end\n";
  std::string atLimit = "//" + std::string(kLimit - 2 - tail.size(), ' ') + tail;
  ASSERT_EQ(atLimit.size(), static_cast<size_t>(kLimit));
  Write("at_limit.cfg", atLimit);
  atLimit.insert(0, " ");
  Write("above_limit.cfg", atLimit);
  EXPECT_EQ(Run("exec at_limit; echo next"), "end\nnext\n");
  EXPECT_EQ(Run("exec above_limit; echo next"),
            "exec: refusing above_limit.cfg: it holds 16777217 bytes, more than the 16777216-byte (16 MiB) limit "
            "for a script\nnext\n");
}

TEST_F(ConsoleScript, ANulByteCostsOnlyItsLine) {
  using namespace std::string_literals;
  struct Case {
    const char* row;
    std::string script;
    std::string expected;
  };
  const Case cases[] = {
      {"in a middle line", "echo one\necho t\0wo\necho three\n"s,
       "exec: nul.cfg line 2 holds a NUL byte; the line is skipped\none\nthree\nnext\n"},
      {"first line, alone", "\0\necho two\n"s,
       "exec: nul.cfg line 1 holds a NUL byte; the line is skipped\ntwo\nnext\n"},
      {"last line, without a line end", "echo one\necho two\0"s,
       "exec: nul.cfg line 2 holds a NUL byte; the line is skipped\none\nnext\n"},
      {"two lines, one after a comment", "// \0 comment\necho two\necho \0\0three; echo four\necho five"s,
       "exec: nul.cfg line 1 holds a NUL byte; the line is skipped\n"
       "exec: nul.cfg line 3 holds a NUL byte; the line is skipped\ntwo\nfive\nnext\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Write("nul.cfg", c.script);
    EXPECT_EQ(Run("exec nul; echo next"), c.expected);
  }
}

// A script that waits keeps its place ahead of what was queued after the exec.
TEST_F(ConsoleScript, AWaitingScriptRunsBeforeWhatWasQueuedAfterIt) {
  Write("waits.cfg", "echo a\nwait 2\necho b\n");
  host.AddCommandText("exec waits; echo queued");
  Tick();
  EXPECT_EQ(host.TakeOutput(), "a\n");
  Tick();
  EXPECT_EQ(host.TakeOutput(), "");
  EXPECT_EQ(Run("echo now"), "now\n");
  Tick();
  EXPECT_EQ(host.TakeOutput(), "b\nqueued\n");
  EXPECT_EQ(host.RunSession(), 0);
}

}  // namespace
