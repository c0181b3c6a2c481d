// The HUD with the client's code in the test: the engine runs on a copy of the game directory
// whose files a test may replace, and the test sets the local player's fields itself.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "c_basehlplayer.h"
#include "engine_fixture.h"
#include "hud/hud_health.h"
#include "hud/hud_suitpower.h"
#include "temp_game_dir.h"
#include "vgui/animationcontroller.h"
#include "vgui_surface.h"

// Every sequence that the HUD starts, animating nothing, so a test sees only what it drives.
extern const char* const kQuietAnimations;

class HudTest : public EngineTest {
 protected:
  // Starts the engine on a copy of the game directory with these files (relative path to text)
  // written over it; a null text removes the file. Snapshots are then held, so the test's
  // settings of the client's player stay.
  void StartWithFiles(const std::map<std::string, const char*>& files);
  // The same with the quiet animations.
  void StartQuiet() { StartWithFiles({{"scripts/HudAnimations.txt", kQuietAnimations}}); }

  C_BaseHLPlayer& Player();
  CHudHealth& Health();
  CHudSuitPower& Suit();
  vgui::AnimationController& Controller();
  // Sets a panel variable as a script would.
  static void SetVar(vgui::Panel& panel, const char* name, const char* text);

  // The HUD sequences started in the last tick, in order; with `part`, those whose names hold it.
  std::vector<std::string> Sequences(const std::string& part = "") const;
  // What the HUD drew in the last tick's frame.
  static const std::vector<SurfaceCall>& Calls() { return EngineSurface().Calls(); }
  static std::vector<SurfaceCall> CallsOf(SurfaceCall::Kind kind);
  // The client's time of the frame of tick `tick` (the player's tick base then).
  static float FrameTime(int tick) { return static_cast<float>(tick) * 0.015f; }

  std::optional<TempGameDir> m_GameDir;
};

std::wstring Text(const SurfaceCall& call);
// How often `part` stands in `text`.
size_t Occurrences(const std::string& text, const std::string& part);
