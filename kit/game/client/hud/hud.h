// CHud: the client's HUD. It creates the elements that declare themselves with
// DECLARE_HUDELEMENT, initialises and resets them, and runs their think and paint once per
// client frame.
#pragma once

#include "hud/hudelement.h"
#include "vgui/panel.h"

// An element and its panel.
struct HudElementEntry {
  CHudElement* element;
  vgui::Panel* panel;
};

// A registration made at load by DECLARE_HUDELEMENT; the HUD creates one element of each.
class CHudElementFactory {
 public:
  using CreateFn = HudElementEntry (*)();
  explicit CHudElementFactory(CreateFn create);

  CreateFn m_Create;
  CHudElementFactory* m_pNext;
  static CHudElementFactory* s_pList;
};

#define DECLARE_HUDELEMENT(className)                                        \
  static CHudElementFactory g_##className##Factory([]() -> HudElementEntry { \
    auto* element = new className(#className);                               \
    return HudElementEntry{element, element};                                \
  })

class CHud {
 public:
  // Creates the elements under the client mode's viewport, fills their panels' animation
  // variables with their defaults, then runs each element's initialisation.
  void Init();
  void VidInit();
  // The reset of all elements: drops every animation of the viewport's controller (variables
  // keep their values), resets each element, then runs to their end the animations those
  // resets started.
  void ResetHud();
  // Per client frame.
  void Think();
  void Paint();
  void Shutdown();

  // An element by its element name ("CHudHealth"), or null.
  CHudElement* FindElement(const char* name) const;

 private:
  static constexpr int kMaxElements = 32;
  HudElementEntry m_Elements[kMaxElements] = {};
  int m_nElements = 0;
};

extern CHud gHUD;
