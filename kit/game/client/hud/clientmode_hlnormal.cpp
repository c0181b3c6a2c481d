/*
 * Owns the viewport and reloads what the HUD is built from: scripts, then layout, then a reset.
 * The viewport must exist before the HUD initialises or resets, because both reach it through
 * g_pClientMode.
 */
#include "hud/clientmode_hlnormal.h"

#include <algorithm>
#include <vector>

#include "gamefiles.h"
#include "hud/hud.h"
#include "tier0/dbg.h"
#include "tier1/KeyValues.h"

namespace {
constexpr const char* kHudLayout = "scripts/HudLayout.res";
ClientModeHLNormal g_ClientModeNormal;
}  // namespace

ClientModeHLNormal* g_pClientMode = &g_ClientModeNormal;

// The order matters: the reset comes last so that sequences started by the elements come from the
// new scripts and run on panels that already have their layout values.
void CBaseViewport::ReloadScheme() {
  m_AnimController.LoadScripts();
  ApplyLayout();
  gHUD.ResetHud();
}

void CBaseViewport::ApplyLayout() {
  std::string path;
  if (!GameFilePath(kHudLayout, "hud layout", &path)) return;
  KeyValues layout;
  std::string error;
  if (!layout.LoadFromFile(path.c_str(), &error)) {
    Warning("hud layout: %s: %s; the HUD keeps its defaults\n", kHudLayout, error.c_str());
    return;
  }
  // Panels given settings, each listed once even when several sections name it.
  std::vector<vgui::Panel*> applied;
  for (int i = 0; i < layout.GetChildCount(); ++i) {
    // Sections for panels this HUD does not have are left alone.
    const KeyValues* section = layout.GetChild(i);
    vgui::Panel* panel = section->IsSection() ? FindChildByName(section->GetName()) : nullptr;
    if (!panel) continue;
    panel->ApplySettings(*section, kHudLayout);
    if (std::find(applied.begin(), applied.end(), panel) == applied.end()) applied.push_back(panel);
  }
  // The checks wait until all sections are applied, so a panel judges its final values and not a
  // half-applied layout.
  for (vgui::Panel* panel : applied) panel->OnLayoutApplied(kHudLayout);
}

void ClientModeHLNormal::Init() { m_pViewport = new CBaseViewport; }

void ClientModeHLNormal::Shutdown() {
  delete m_pViewport;
  m_pViewport = nullptr;
}
