// The trace and `report` through the real engine host: a trace that cannot be written fails the
// session, every line is JSON in UTF-8 whatever bytes a warning carried, and `report` prints a
// value whole however long it is.
#include "trace.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

std::string EngineBinary() {
  char path[PATH_MAX];
  const ssize_t len = readlink("/proc/self/exe", path, sizeof(path) - 1);
  path[len > 0 ? len : 0] = '\0';
  std::string dir = path;
  return dir.substr(0, dir.rfind('/')) + "/engine";
}

struct EngineRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs the `engine` executable through the shell: `shell` comes first (limits, traps).
EngineRun RunEngine(const std::string& shell, const std::string& args) {
  const std::string command =
      shell + "exec '" + EngineBinary() + "' -game '" + ContentDir() + "' -quiet " + args + " 2>&1";
  EngineRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.output.append(buffer, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Checked by the C library's own decoder, not by the writer's.
bool IsUtf8(const std::string& text) {
  iconv_t cd = iconv_open("UTF-8", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = text;
  std::vector<char> out(text.size() * 4 + 4);
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size();
  size_t outLeft = out.size();
  const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  return ok;
}

// The trace file's lines; each must be a JSON object, and the ticks run 0, 1, 2...
int CheckTraceLines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string line;
  int lines = 0;
  while (std::getline(file, line)) {
    const Json json = Json::Parse(line);
    EXPECT_TRUE(json.ok()) << "line " << lines + 1;
    if (!json.ok()) break;
    EXPECT_EQ(json["tick"].AsInt(), lines);
    ++lines;
  }
  return lines;
}

TEST(Trace, AWriteErrorIsReportedOnceAndTheSessionEndsWithStatusOne) {
  const std::string limited = ::testing::TempDir() + "trace_limited_" + std::to_string(getpid()) + ".jsonl";
  const std::string whole = ::testing::TempDir() + "trace_whole_" + std::to_string(getpid()) + ".jsonl";
  struct Case {
    const char* row;
    std::string shell;
    std::string path;
    std::string output;
    int status;
  };
  const Case cases[] = {
      {"a device that is full", "", "/dev/full",
       "engine: writing the trace file /dev/full failed (No space left on device); the trace is incomplete\n", 1},
      // The shell's limit in blocks of 512 or 1024 bytes: a few lines fit, the rest fail.
      {"a file that reaches its size limit", "trap '' XFSZ; ulimit -f 8; ", limited,
       "engine: writing the trace file " + limited + " failed (File too large); the trace is incomplete\n", 1},
      {"a file that takes it all", "", whole, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const EngineRun run = RunEngine(c.shell, "-trace '" + c.path + "' +wait 30");
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.status, c.status);
  }
  // What was written before the failure is whole lines, in order; then nothing more.
  const int lines = CheckTraceLines(limited);
  EXPECT_GT(lines, 0);
  EXPECT_LT(lines, 31);
  EXPECT_EQ(CheckTraceLines(whole), 31);  // the tick that ran the wait, and 30 more
  std::remove(limited.c_str());
  std::remove(whole.c_str());
}

class TraceLine : public EngineTest {
 protected:
  void SetUp() override { StartEngine(); }
};

TEST_F(TraceLine, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
  const std::string fffd = "\xEF\xBF\xBD";
  const std::string e = "\xC3\xA9";  // é
  std::string cut;
  for (int i = 0; i < 243; ++i) cut += e;
  auto refused = [](const std::string& shown) {
    return "sv_suppress_viewpunch: \"" + shown + "\" is not a number; the value stays \"0\"\n";
  };
  struct Case {
    const char* row;
    std::string value;
    std::string warning;
  };
  const Case cases[] = {
      {"a byte that never starts a character", "a\xFFz", refused("a" + fffd + "z")},
      {"a lone trail byte", "\x80z", refused(fffd + "z")},
      {"a character cut short", "\xE2\x82z", refused(fffd + "z")},
      {"a lead byte at the end", "z\xC3", refused("z" + fffd)},
      {"an overlong form", "\xC0\xAF", refused(fffd + fffd)},
      {"a surrogate", "\xED\xA0\x80", refused(fffd + fffd + fffd)},
      {"above U+10FFFF", "\xF4\x90\x80\x80", refused(fffd + fffd + fffd + fffd)},
      {"two and four bytes, well formed", e + "\xF0\x9F\x98\x80", refused(e + "\xF0\x9F\x98\x80")},
      // The trace keeps 511 bytes of an event's text: here the cut falls inside a character.
      {"a warning cut inside a character", cut + e, "sv_suppress_viewpunch: \"" + cut + fffd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Console("sv_suppress_viewpunch " + c.value);
    Tick();
    const std::string& line = host.LastTraceLine();
    EXPECT_TRUE(IsUtf8(line));
    const Json trace = Json::Parse(line);
    ASSERT_TRUE(trace.ok()) << line;
    std::vector<std::string> warnings;
    for (size_t i = 0; i < trace["events"].size(); ++i) {
      const Json& event = trace["events"].at(i);
      if (event["type"].AsString() == "warning") warnings.push_back(event["text"].AsString());
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], c.warning);
  }
}

// An event's value is a number as the module formatted it; what is not a JSON number is null.
TEST(TraceWriter, AValueThatIsNotAJsonNumberIsNull) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {{"12", "12"},    {"-0.5", "-0.5"}, {"1e+30", "1e+30"}, {"0", "0"},
                        {"inf", "null"}, {"-nan", "null"}, {"", "null"},       {"01", "null"},
                        {"1.", "null"},  {"1e", "null"},   {"1 2", "null"},    {"+1", "null"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CJsonWriter json;
    json.BeginObject(nullptr);
    json.NumberText("value", c.text);
    json.EndObject();
    EXPECT_EQ(json.Text(), std::string("{\"value\":") + c.written + "}");
  }
}

class Report : public EngineTest {
 protected:
  void SetUp() override { StartEngine(); }
};

TEST_F(Report, ALongValueIsPrintedWhole) {
  Console("sv_cheats 1");
  for (int i = 0; i < 200; ++i) Console("ent_create weapon_flashlight");
  Tick();
  host.TakeOutput();
  Console("report client.entities");
  const std::string output = host.TakeOutput();
  const std::string head = "State after tick 0:\n  client.entities = [";
  ASSERT_EQ(output.substr(0, head.size()), head);
  const std::string last =
      R"({"index":201,"serial":1,"class":"weapon_flashlight","networkClass":"CWeaponFlashlight"}])";
  ASSERT_GT(output.size(), 4096u);
  EXPECT_EQ(output.substr(output.size() - last.size() - 1), last + "\n");
  const Json entities = Json::Parse(output.substr(head.size() - 1));
  ASSERT_TRUE(entities.ok());
  EXPECT_EQ(entities.size(), 202u);
}

}  // namespace
