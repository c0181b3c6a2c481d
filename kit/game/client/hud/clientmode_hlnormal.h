// The client mode of the game and its viewport: the root panel of the HUD, with the HUD's
// animation controller.
#pragma once

#include "vgui/animationcontroller.h"
#include "vgui/panel.h"

class CBaseViewport : public vgui::Panel {
 public:
  CBaseViewport() : vgui::Panel(nullptr, "CBaseViewport"), m_AnimController(this) {}

  vgui::AnimationController* GetAnimationController() { return &m_AnimController; }
  // Loads the HUD animation scripts, then gives the HUD's panels the values of the HUD layout
  // "scripts/HudLayout.res" (each panel given settings then checks them), then resets the HUD.
  // A missing or damaged layout leaves the panels as they were, with a warning.
  void ReloadScheme();

 private:
  void ApplyLayout();

  vgui::AnimationController m_AnimController;
};

class ClientModeHLNormal {
 public:
  // Creates the viewport; Shutdown destroys it.
  void Init();
  void Shutdown();

  CBaseViewport* GetViewport() { return m_pViewport; }
  vgui::AnimationController* GetViewportAnimationController() { return m_pViewport->GetAnimationController(); }

 private:
  CBaseViewport* m_pViewport = nullptr;
};

extern ClientModeHLNormal* g_pClientMode;
