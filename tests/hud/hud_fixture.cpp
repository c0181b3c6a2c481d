/*
 * Starts the engine on a prepared game directory and gives HUD tests their way to the player, the
 * HUD elements and what a tick produced. StartWithFiles comes first, because the accessors
 * dereference what they look up in the running client. Started sequences are read from the trace,
 * while drawing is read from the recorded surface calls.
 */
#include "hud_fixture.h"

#include "hud/clientmode_hlnormal.h"
#include "hud/hud.h"

const char* const kQuietAnimations = R"(
event HealthIncreasedAbove20 { }
event HealthIncreasedBelow20 { }
event HealthLow { }
event SuitAuxPowerMax { }
event SuitAuxPowerNotMax { }
event SuitAuxPowerDecreasedBelow25 { }
event SuitAuxPowerIncreasedAbove25 { }
event SuitAuxPowerNoItemsActive { }
event SuitAuxPowerOneItemActive { }
event SuitAuxPowerTwoItemsActive { }
event SuitAuxPowerThreeItemsActive { }
)";

void HudTest::StartWithFiles(const std::map<std::string, const char*>& files) {
  m_GameDir.emplace(TempGameDir::kCopyOfContent);
  for (const auto& [path, text] : files) {
    if (text) {
      m_GameDir->Write(path, text);
    } else {
      m_GameDir->Remove(path);
    }
  }
  // Started only after the files are written, so whatever it loads at startup is already the
  // test's version.
  StartEngine(m_GameDir->Options(InProcessClientOptions()));
  // The player has arrived; from here the test sets the client's player itself.
  host.HoldSnapshots(true);
}

C_BaseHLPlayer& HudTest::Player() {
  auto* player = dynamic_cast<C_BaseHLPlayer*>(C_BasePlayer::LocalPlayer());
  // ASSERT_NE would not compile here, as it returns without a value.
  EXPECT_NE(player, nullptr);
  return *player;
}

CHudHealth& HudTest::Health() { return *dynamic_cast<CHudHealth*>(gHUD.FindElement("CHudHealth")); }

CHudSuitPower& HudTest::Suit() { return *dynamic_cast<CHudSuitPower*>(gHUD.FindElement("CHudSuitPower")); }

vgui::AnimationController& HudTest::Controller() { return *g_pClientMode->GetViewportAnimationController(); }

void HudTest::SetVar(vgui::Panel& panel, const char* name, const char* text) {
  const vgui::PanelAnimationVar* var = panel.FindAnimationVar(name);
  // A failed assertion leaves only this function; the calling test records the failure and runs
  // on.
  ASSERT_NE(var, nullptr) << name;
  ASSERT_TRUE(panel.SetAnimationVarFromText(*var, text)) << name << " " << text;
}

std::vector<std::string> HudTest::Sequences(const std::string& part) const {
  const Json events = Trace()["events"];
  std::vector<std::string> names;
  for (size_t i = 0; i < events.size(); ++i) {
    const std::string& name = events.at(i)["name"].AsString();
    // An empty part is found in every name, so the default returns all the sequences.
    if (events.at(i)["type"].AsString() == "hudsequence" && name.find(part) != std::string::npos) {
      names.push_back(name);
    }
  }
  return names;
}

std::vector<SurfaceCall> HudTest::CallsOf(SurfaceCall::Kind kind) {
  std::vector<SurfaceCall> out;
  for (const SurfaceCall& call : Calls()) {
    if (call.kind == kind) out.push_back(call);
  }
  return out;
}

std::wstring Text(const SurfaceCall& call) { return call.text; }

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // Steps on by one character, so overlapping matches count: "aa" occurs twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}
