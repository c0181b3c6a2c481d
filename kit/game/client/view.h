// The view renderer: draws the local player's view each client frame, and the depth views of
// shadow-casting projected lights for the shadow manager.
#pragma once

#include "flashlighteffect.h"

class ITexture;

class CViewRender {
 public:
  // The frame's view: the local player's flashlight follows the lit-flashlight effect bit, and
  // while depth-texture shadows are on the lights in view get their depth maps first.
  void RenderView();
  // Draws a light's depth view into `depthTexture`, with `colorTexture` as the colour target.
  void DrawShadowDepthView(const FlashlightState_t& state, ITexture* colorTexture, ITexture* depthTexture);
  // Before the shadow manager shuts down: gives back the player's flashlight.
  void Shutdown();

  // For tests.
  const CFlashlightEffect& LocalFlashlight() const { return m_LocalFlashlight; }
  int DepthViewsDrawn() const { return m_nDepthViewsDrawn; }
  ITexture* LastDepthViewColorTarget() const { return m_pLastColorTarget; }
  ITexture* LastDepthViewDepthTarget() const { return m_pLastDepthTarget; }

 private:
  CFlashlightEffect m_LocalFlashlight;
  int m_nDepthViewsDrawn = 0;
  ITexture* m_pLastColorTarget = nullptr;
  ITexture* m_pLastDepthTarget = nullptr;
};

CViewRender& ViewRender();
