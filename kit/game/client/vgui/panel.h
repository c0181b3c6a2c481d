// vgui::Panel: a named rectangle of the HUD that thinks and paints once per client frame, with
// animation variables that scripts and the animation controller address by name.
#pragma once

#include "Color.h"
#include "vgui/VGUI.h"

class KeyValues;

namespace vgui {

class Panel;

// One animation variable of a panel class: its script name, kind ("float", "int", "Color",
// "proportional_float", "vgui::HFont"), default text and where it lives in a panel.
struct PanelAnimationVar {
  const char* name;
  const char* type;
  const char* defaultValue;
  void* (*address)(Panel* panel);
};

// The animation variables of one class, with those of its base class behind them.
struct PanelAnimationMap {
  const PanelAnimationMap* base;
  const PanelAnimationVar* vars;
  int count;
};

// An entry of a class's animation map, for the class's own ClassAnimMap().
#define PANEL_ANIMATION_VAR(className, member, scriptName, type, defaultText)                                          \
  vgui::PanelAnimationVar {                                                                                            \
    scriptName, type, defaultText, [](vgui::Panel* panel) -> void* { return &static_cast<className*>(panel)->member; } \
  }

// A panel's value of an animation variable: up to four components (a colour's red, green,
// blue and alpha; a number in the first).
struct AnimationValue {
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
};

class Panel {
 public:
  Panel(Panel* parent, const char* panelName);
  virtual ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  const char* GetName() const { return m_szName; }
  Panel* GetParent() const { return m_pParent; }
  void SetParent(Panel* parent) { m_pParent = parent; }
  // A child of this panel by name (without regard to case), or null.
  Panel* FindChildByName(const char* name) const;

  // Per client frame: the think, then (when the panel is drawn) the paint.
  virtual void OnFrameThink() {}
  virtual void DrawPanel() {}
  // Paints the panel with the alpha of what it draws scaled by its own "alpha" and that of the
  // panels around it.
  void PaintTraverse();

  // Animation variables.
  virtual const PanelAnimationMap* GetAnimMap() const { return ClassAnimMap(); }
  static const PanelAnimationMap* ClassAnimMap();
  const PanelAnimationVar* FindAnimationVar(const char* name) const;
  // Every variable of the class set from its default text (after construction).
  void ApplyAnimationVarDefaults();
  // Sets a variable from script text; false when the text does not read as the variable's kind,
  // and then the variable keeps its value.
  bool SetAnimationVarFromText(const PanelAnimationVar& var, const char* text);
  // The controller's view of a variable; false for a kind that cannot be animated.
  bool GetAnimationValue(const PanelAnimationVar& var, AnimationValue* value);
  bool SetAnimationValue(const PanelAnimationVar& var, const AnimationValue& value);

  // A section of the HUD layout: position and size ("xpos", "ypos", "wide", "tall") and the
  // animation variables by script name. A value that does not read keeps the old one, with a
  // warning that names the layout `source`.
  void ApplySettings(const KeyValues& settings, const char* source);
  // Once for each layout that gave the panel settings, after the whole layout is applied: where
  // a panel checks that its values go together.
  virtual void OnLayoutApplied(const char* source) { (void)source; }

  float GetAlpha() const { return m_flAlpha; }
  void GetPos(int* x, int* y) const;
  void GetSize(int* wide, int* tall) const;

  // The panel's slot and serial in the table of live panels (see PHandle).
  int HandleSlot() const { return m_iHandleSlot; }

 protected:
  float m_flAlpha = 255.0f;

 private:
  char m_szName[64] = {};
  Panel* m_pParent = nullptr;
  int m_nX = 0, m_nY = 0, m_nWide = 0, m_nTall = 0;
  int m_iHandleSlot = -1;
};

// A weak reference to a panel: null once the panel is destroyed.
class PHandle {
 public:
  PHandle() = default;
  explicit PHandle(Panel* panel);
  Panel* Get() const;

 private:
  int m_iSlot = -1;
  unsigned m_nSerial = 0;
};

// Proportional values of the HUD scripts, in pixels of the screen.
float ScaleProportional(float value);

// The font of a scheme font name; each distinct name gets its own handle.
HFont GetSchemeFont(const char* name);

}  // namespace vgui
