// Starting the engine host in a test: with the real modules loaded from the build folder, or
// with one side linked into the test binary (unit tests of a side's classes).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine.h"
#include "engine_options.h"
#include "json.h"

class EngineTest : public ::testing::Test {
 protected:
  // Starts the engine; fails the test when it does not start.
  void StartEngine(EngineOptions options = DefaultEngineOptions());
  void TearDown() override { host.Shutdown(); }

  // Runs console text now, then `ticks` ticks.
  void Console(const std::string& text) { host.ExecuteNow(text.c_str()); }
  void Tick(int ticks = 1) { host.RunTicks(ticks); }
  // The trace object of the last tick.
  Json Trace() const { return Json::Parse(host.LastTraceLine()); }

  CEngineHost host;
};
