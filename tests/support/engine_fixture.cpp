/*
 * Starts the host, showing its captured output when that fails.
 */
#include "engine_fixture.h"

void EngineTest::StartEngine(EngineOptions options) { ASSERT_TRUE(host.Start(options)) << host.TakeOutput(); }
