// What the shadow tests share: the client's shadow console variables back at their defaults,
// and the render targets the stand-in material system made, by name.
#pragma once

#include <string>
#include <vector>

#include "clientshadowmgr.h"
#include "materialsystem.h"
#include "shadowmgr.h"
#include "tier1/convar.h"

// The client's variables live in the test binary for all of its tests.
inline void RevertShadowConVars() {
  r_shadowrendertotexture.Revert();
  r_flashlightdepthtexture.Revert();
  r_flashlightdepthres.Revert();
}

// Names of the render targets made so far, in order; `live` leaves out the released ones.
inline std::vector<std::string> RenderTargetNames(bool live = false) {
  std::vector<std::string> names;
  for (const auto& target : MaterialSystemStandIn().RenderTargets()) {
    if (!live || !target.released) names.push_back(target.name);
  }
  return names;
}

inline const std::vector<std::string> kPoolNames = {
    "_rt_ShadowDummy",          "_rt_ShadowDepthTexture_0", "_rt_ShadowDepthTexture_1",
    "_rt_ShadowDepthTexture_2", "_rt_ShadowDepthTexture_3", "_rt_ShadowDepthTexture_4",
};
