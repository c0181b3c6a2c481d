// The engine's console and its frame loop, through the real modules.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "globalvars.h"

namespace {

// Feeds console text to a started engine host and judges the result by the printed output, the
// JSON trace of the last tick, or the host's pause and quit state. Text given to Console runs at
// once, while AddCommandText queues it for the coming ticks. TakeOutput empties what it returns,
// so a test drains old output before the command it wants to observe. The last two tests build
// their own host to pass command-line options.
class Console : public EngineTest {
 protected:
  void SetUp() override { StartEngine(); }
};

TEST_F(Console, UnknownCommandIsReportedAndTheSessionGoesOn) {
  host.TakeOutput();
  // The qualifier is needed: inside this fixture the bare name Console means the fixture class,
  // not the inherited method.
  EngineTest::Console("no_such_thing 1 2");
  EXPECT_NE(host.TakeOutput().find("Unknown command \"no_such_thing\""), std::string::npos);
  Tick();
  EXPECT_FALSE(host.QuitRequested());
}

TEST_F(Console, ExecRefusesPaths) {
  for (const char* name : {"../demo", "cfg/demo", "..", "a\\\\b"}) {
    host.TakeOutput();
    EngineTest::Console(std::string("exec ") + name);
    EXPECT_NE(host.TakeOutput().find("exec: refusing"), std::string::npos) << name;
  }
  // A plain name passes the path check and fails later, at the lookup, with a different message.
  EngineTest::Console("exec missing_script");
  EXPECT_NE(host.TakeOutput().find("couldn't exec missing_script"), std::string::npos);
}

TEST_F(Console, RefusedValueIsAWarningEventOfTheTick) {
  // The first frame's HUD announcements are events of the same tick; only warnings count here.
  EngineTest::Console("sv_suppress_viewpunch 5x");
  // The refusal happened before this tick, and the trace lists it among the events of the tick
  // that follows.
  Tick();
  const Json events = Trace()["events"];
  std::vector<std::string> warnings;
  for (size_t i = 0; i < events.size(); ++i) {
    if (events.at(i)["type"].AsString() == "warning") warnings.push_back(events.at(i)["text"].AsString());
  }
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "sv_suppress_viewpunch: \"5x\" is not a number; the value stays \"0\"\n");
}

TEST_F(Console, PrintsAVariableWithDefaultAndHelp) {
  host.TakeOutput();
  EngineTest::Console("sv_suppress_viewpunch");
  EXPECT_NE(host.TakeOutput().find("\"sv_suppress_viewpunch\" = \"0\" ( def. \"0\" )"), std::string::npos);
}

TEST_F(Console, WaitHoldsTheRestForTicks) {
  host.AddCommandText("wait 3; sv_suppress_viewpunch 1");
  // The wait covers three ticks, so the value is still 0 after them and the fourth tick runs the
  // assignment.
  Tick(3);
  // This query is answered at once, although the queued text is still held by the wait.
  EngineTest::Console("sv_suppress_viewpunch");
  EXPECT_NE(host.TakeOutput().find("= \"0\""), std::string::npos);
  Tick();
  EngineTest::Console("sv_suppress_viewpunch");
  EXPECT_NE(host.TakeOutput().find("= \"1\""), std::string::npos);
  // Other tests in this fixture expect the value 0, so it is put back here.
  EngineTest::Console("sv_suppress_viewpunch 0");
}

TEST_F(Console, TimeIsTickBaseTimesIntervalAndStandsStillWhilePaused) {
  Tick(4);
  Json trace = Trace();
  // Ticks count from 0, so after four of them the trace shows tick 3 and a time of 3 * 0.015 =
  // 0.045.
  EXPECT_EQ(trace["tick"].AsInt(), 3);
  EXPECT_EQ(trace["curtime"].AsFloat(), 3.0f * 0.015f);
  EXPECT_EQ(trace["frametime"].AsFloat(), 0.015f);
  EXPECT_FALSE(trace["paused"].AsBool());

  EngineTest::Console("pause");
  EXPECT_TRUE(host.IsPaused());
  Tick(2);
  trace = Trace();
  EXPECT_TRUE(trace["paused"].AsBool());
  EXPECT_EQ(trace["frametime"].AsFloat(), 0.0f);
  // Time stops at the tick that was due next, 4, and both paused ticks report that same value.
  EXPECT_EQ(trace["curtime"].AsFloat(), 4.0f * 0.015f);

  EngineTest::Console("unpause");
  Tick();
  // The paused ticks did not advance the tick base, so the first tick after the pause still runs
  // at 4 and the next one at 5.
  EXPECT_EQ(Trace()["curtime"].AsFloat(), 4.0f * 0.015f);
  Tick();
  EXPECT_EQ(Trace()["curtime"].AsFloat(), 5.0f * 0.015f);
}

TEST_F(Console, QuitEndsTheSession) {
  host.AddCommandText("wait 2; quit; echo never");
  EXPECT_EQ(host.RunSession(), 0);
  EXPECT_TRUE(host.QuitRequested());
  // Quitting drops the rest of the line, so the echo after it prints nothing.
  EXPECT_EQ(host.TakeOutput().find("never"), std::string::npos);
}

TEST(EngineOptionsTest, CommandLinePlusCommandsRunInOrder) {
  CEngineHost host;
  // The last argument begins with a minus but belongs to the +echo before it, so it must be
  // printed and not taken as an option.
  ASSERT_TRUE(host.Start(DefaultEngineOptions({"+sv_suppress_viewpunch", "1", "+echo", "first", "+echo", "-0.5"})));
  host.RunTicks(1);
  const std::string output = host.TakeOutput();
  EXPECT_NE(output.find("first\n-0.5\n"), std::string::npos) << output;
  host.ExecuteNow("sv_suppress_viewpunch");
  EXPECT_NE(host.TakeOutput().find("= \"1\""), std::string::npos);
  host.ExecuteNow("sv_suppress_viewpunch 0");
}

TEST(EngineOptionsTest, TickIntervalAndTraceFile) {
  const std::string path = ::testing::TempDir() + "trace_test.jsonl";
  CEngineHost host;
  ASSERT_TRUE(host.Start(DefaultEngineOptions({"-tickinterval", "0.03", "-trace", path})));
  host.RunTicks(3);
  // The host is shut down before the file is opened, so the trace is read after the host has
  // finished with it.
  host.Shutdown();
  std::ifstream file(path);
  std::string line;
  int lines = 0;
  while (std::getline(file, line)) {
    const Json json = Json::Parse(line);
    ASSERT_TRUE(json.ok()) << line;
    // The line count doubles as the expected tick: the third line must hold tick 2 and time 2 *
    // 0.03 = 0.06.
    EXPECT_EQ(json["tick"].AsInt(), lines);
    EXPECT_EQ(json["curtime"].AsFloat(), static_cast<float>(lines) * 0.03f);
    ++lines;
  }
  EXPECT_EQ(lines, 3);
  std::remove(path.c_str());
}

}  // namespace
