/*
 * Runs the server's code in-process for a test and turns what direct calls do into values a test
 * can compare. StartPlayer must come first, because the other methods rely on the host and player
 * it sets up. TakeEvents and TakeNotifications consume what they return, so calling them just
 * before an action discards whatever came earlier.
 */
#include "player_fixture.h"

#include <algorithm>
#include <sstream>

#include "flashlight_mode_testing.h"
#include "globalvars.h"
#include "hl2_convars.h"

void PlayerTest::StartPlayer(std::vector<std::string> extraArgs) {
  // Console variables are globals that outlive a test, so values set by one test would leak into
  // the next.
  for (ConVar* var : {&sv_cheats, &skill, &hl2_episodic, &sv_infinite_aux_power, &sv_stickysprint, &hl2_normspeed,
                      &hl2_walkspeed, &hl2_darkness_flashlight_factor}) {
    var->Revert();
  }
  ResetSuitPoweredFlashlightModeForTesting();
  EngineOptions options = InProcessServerOptions(std::move(extraArgs));
  // A "-game" of the test's replaces the content directory's.
  auto game = std::find(options.args.begin(), options.args.end(), "-game");
  if (std::find(game + 1, options.args.end(), "-game") != options.args.end()) options.args.erase(game, game + 2);
  // Printed events are the record of what direct calls did between ticks.
  std::erase(options.args, std::string("-quiet"));
  StartEngine(options);
  player = static_cast<CHL2_Player*>(UTIL_GetLocalPlayer());
  ASSERT_NE(player, nullptr);
  // Startup has its own events and notifications; draining both makes a test's first reading cover
  // only its own actions.
  TakeEvents();
  TakeNotifications();
}

void PlayerTest::SetTime(float curtime, float frametime) {
  host.ServerGlobals().curtime = curtime;
  host.ServerGlobals().frametime = frametime;
}

std::vector<std::string> PlayerTest::TakeEvents() {
  std::vector<std::string> events;
  std::istringstream lines(host.TakeOutput());
  std::string line;
  const std::string side = "] server ";
  while (std::getline(lines, line)) {
    const size_t at = line.find(side);
    // "[tick 7] server sound X 1" becomes "sound X 1"; client lines and other output are dropped.
    if (line.rfind("[tick ", 0) == 0 && at != std::string::npos) events.push_back(line.substr(at + side.size()));
  }
  return events;
}

long PlayerTest::TakeNotifications() {
  const long now = player->NetworkChangeCount();
  const long since = now - m_nLastNotifications;
  m_nLastNotifications = now;
  return since;
}

std::string PlayerTest::DamageMessage(const std::vector<std::string>& events) {
  const std::string prefix = "usermessage Damage ";
  std::string found;
  for (const std::string& e : events) {
    if (e.rfind(prefix, 0) == 0) found = e.substr(prefix.size());
  }
  return found;
}
