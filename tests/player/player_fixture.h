// The server's code in-process with the player at hand: time, console variables and the events
// of direct calls (sounds, outputs, user messages) under the test's control.
#pragma once

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "hl2_player.h"

class PlayerTest : public EngineTest {
 protected:
  void SetUp() override { StartPlayer({}); }

  // Starts the engine with extra command-line arguments (e.g. {"-game", "hl2"}).
  void StartPlayer(std::vector<std::string> extraArgs);
  // Sets the server's time as the command runner would.
  void SetTime(float curtime, float frametime);
  // The events since the last call, as "type name value" texts ("sound HL2Player.FlashLightOn 1").
  std::vector<std::string> TakeEvents();
  // The player's network change notifications since the last call.
  long TakeNotifications();
  // The payload of the one "Damage" message among the events, as hex; "" when none was sent.
  static std::string DamageMessage(const std::vector<std::string>& events);

  CHL2_Player* player = nullptr;

 private:
  long m_nLastNotifications = 0;
};
