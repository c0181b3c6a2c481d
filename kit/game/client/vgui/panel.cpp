/*
 * Keeps the table of live panels and reads, writes and animates their variables by name. Each
 * panel takes a slot on construction, and handles and child lookups go through that table. A
 * class's variables form a chain of maps from derived to base; lookup walks it, and the entry
 * found gives the member's address and a kind string that selects how text or animation components
 * are converted. Layout settings and defaults share the same text conversion, while animation
 * reads and writes use up to four floats.
 */
#include "vgui/panel.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "mathlib/truncate.h"
#include "tier0/dbg.h"
#include "tier1/KeyValues.h"
#include "vgui/vgui_int.h"

namespace vgui {

namespace {

// The live panels, so that a handle can tell whether its panel still exists.
constexpr int kMaxPanels = 256;
Panel* g_Panels[kMaxPanels];
// Counts the panels destroyed in each slot, so a handle cannot mistake a later panel for its own.
// A handle made at serial 0 stops matching when its panel dies and the serial becomes 1, even if a
// new panel takes the slot.
unsigned g_PanelSerials[kMaxPanels];

// The stand-in screen is as tall as the layouts' base, so proportional values keep their size.
constexpr int kScreenTall = 480;
constexpr int kProportionalBaseTall = 480;

bool IsBlank(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  return *text == '\0';
}

// A whole finite number, spaces around it allowed.
bool ReadFloat(const char* text, float* out) {
  char* end = nullptr;
  errno = 0;
  const float value = strtof(text, &end);
  // Refuses text without a number, out-of-range numbers such as "1e50", "inf" and "nan", and
  // trailing text as in "0.5x". `out` is written only on success.
  if (end == text || errno == ERANGE || !std::isfinite(value) || !IsBlank(end)) return false;
  *out = value;
  return true;
}

// Leaves `rest` just after the number, so the caller decides what may follow it. On failure
// neither output is written.
bool ReadInt(const char* text, long minValue, long maxValue, const char** rest, int* out) {
  char* end = nullptr;
  errno = 0;
  const long value = strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < minValue || value > maxValue) return false;
  *rest = end;
  *out = static_cast<int>(value);
  return true;
}

// "red green blue alpha", each 0 to 255.
bool ReadColor(const char* text, Color* out) {
  int c[4];
  for (int& component : c) {
    // Each read moves `text` past one component, so "255 0 0" fails on the fourth, where no digits
    // remain, and "256 0 0 255" fails on the first. The colour is set only after all four have
    // been read.
    if (!ReadInt(text, 0, 255, &text, &component)) return false;
  }
  if (!IsBlank(text)) return false;
  out->SetColor(c[0], c[1], c[2], c[3]);
  return true;
}

unsigned char ColorByte(float value) {
  // The negated test also sends NaN to 0, which must not reach the cast. Fractions are cut off:
  // 254.9 gives 254.
  if (!(value > 0.0f)) return 0;
  return value >= 255.0f ? 255 : static_cast<unsigned char>(value);
}

}  // namespace

Panel::Panel(Panel* parent, const char* panelName) : m_pParent(parent) {
  // Copies at most 63 characters; the zero-filled array supplies the terminator.
  strncpy(m_szName, panelName ? panelName : "", sizeof(m_szName) - 1);
  for (int i = 0; i < kMaxPanels; ++i) {
    if (!g_Panels[i]) {
      g_Panels[i] = this;
      m_iHandleSlot = i;
      return;
    }
  }
  // The slot stays -1 here, so handles to this panel are null and FindChildByName cannot find it.
  Warning("vgui: more than %d panels; \"%s\" cannot be animated\n", kMaxPanels, m_szName);
}

Panel::~Panel() {
  if (m_iHandleSlot < 0) return;
  g_Panels[m_iHandleSlot] = nullptr;
  ++g_PanelSerials[m_iHandleSlot];
}

Panel* Panel::FindChildByName(const char* name) const {
  for (Panel* panel : g_Panels) {
    // Searches direct children only. Of several with the same name, the one in the lowest slot
    // wins, which need not be the oldest because slots are reused.
    if (panel && panel->m_pParent == this && strcasecmp(panel->m_szName, name) == 0) return panel;
  }
  return nullptr;
}

void Panel::PaintTraverse() {
  float alpha = m_flAlpha / 255.0f;
  // Multiplies the fractions up the parent chain: a panel at 127.5 inside a parent at 127.5 draws
  // at 0.25.
  for (const Panel* around = m_pParent; around; around = around->m_pParent) alpha *= around->m_flAlpha / 255.0f;
  g_pVGuiSurface->DrawSetAlphaMultiplier(alpha);
  DrawPanel();
  // The multiplier belongs to the shared surface, so it is put back for whatever draws next.
  g_pVGuiSurface->DrawSetAlphaMultiplier(1.0f);
}

const PanelAnimationMap* Panel::ClassAnimMap() {
  static const PanelAnimationVar vars[] = {
      PANEL_ANIMATION_VAR(Panel, m_flAlpha, "alpha", "float", "255"),
  };
  static const PanelAnimationMap map = {nullptr, vars, 1};
  return &map;
}

const PanelAnimationVar* Panel::FindAnimationVar(const char* name) const {
  // Starts at the most derived class, so its variable hides a base variable of the same name.
  for (const PanelAnimationMap* map = GetAnimMap(); map; map = map->base) {
    for (int i = 0; i < map->count; ++i) {
      if (strcasecmp(map->vars[i].name, name) == 0) return &map->vars[i];
    }
  }
  return nullptr;
}

// Relies on the virtual GetAnimMap(), which inside a base constructor would still return the
// base's map; hence the call after construction.
void Panel::ApplyAnimationVarDefaults() {
  for (const PanelAnimationMap* map = GetAnimMap(); map; map = map->base) {
    for (int i = 0; i < map->count; ++i) {
      if (!SetAnimationVarFromText(map->vars[i], map->vars[i].defaultValue)) {
        Warning("vgui: %s: the default \"%s\" of \"%s\" does not read\n", m_szName, map->vars[i].defaultValue,
                map->vars[i].name);
      }
    }
  }
}

// Chooses the conversion by the kind string, which must match the member's real type because the
// address is untyped. Each branch writes only after its text has been read, and an unknown kind
// returns false.
bool Panel::SetAnimationVarFromText(const PanelAnimationVar& var, const char* text) {
  void* address = var.address(this);
  if (strcmp(var.type, "float") == 0 || strcmp(var.type, "proportional_float") == 0) {
    float value;
    if (!ReadFloat(text, &value)) return false;
    *static_cast<float*>(address) = strcmp(var.type, "float") == 0 ? value : ScaleProportional(value);
    return true;
  }
  if (strcmp(var.type, "int") == 0) {
    const char* rest;
    int value;
    if (!ReadInt(text, INT_MIN, INT_MAX, &rest, &value) || !IsBlank(rest)) return false;
    *static_cast<int*>(address) = value;
    return true;
  }
  if (strcmp(var.type, "Color") == 0) return ReadColor(text, static_cast<Color*>(address));
  if (strcmp(var.type, "vgui::HFont") == 0) {
    const HFont font = GetSchemeFont(text);
    if (font == INVALID_FONT) return false;
    *static_cast<HFont*>(address) = font;
    return true;
  }
  return false;
}

// Clears all four components first, so a number leaves b, c and d at zero. Fonts return false, as
// there is nothing to interpolate between two handles.
bool Panel::GetAnimationValue(const PanelAnimationVar& var, AnimationValue* value) {
  void* address = var.address(this);
  *value = AnimationValue();
  if (strcmp(var.type, "float") == 0 || strcmp(var.type, "proportional_float") == 0) {
    value->a = *static_cast<float*>(address);
  } else if (strcmp(var.type, "int") == 0) {
    value->a = static_cast<float>(*static_cast<int*>(address));
  } else if (strcmp(var.type, "Color") == 0) {
    const Color& color = *static_cast<Color*>(address);
    *value = {static_cast<float>(color.r()), static_cast<float>(color.g()), static_cast<float>(color.b()),
              static_cast<float>(color.a())};
  } else {
    return false;
  }
  return true;
}

// Takes components as GetAnimationValue gives them. A proportional float is stored unscaled here,
// because the value is already in pixels.
bool Panel::SetAnimationValue(const PanelAnimationVar& var, const AnimationValue& value) {
  void* address = var.address(this);
  if (strcmp(var.type, "float") == 0 || strcmp(var.type, "proportional_float") == 0) {
    *static_cast<float*>(address) = value.a;
  } else if (strcmp(var.type, "int") == 0) {
    *static_cast<int*>(address) = TruncateToInt(value.a);
  } else if (strcmp(var.type, "Color") == 0) {
    static_cast<Color*>(address)->SetColor(ColorByte(value.a), ColorByte(value.b), ColorByte(value.c),
                                           ColorByte(value.d));
  } else {
    return false;
  }
  return true;
}

void Panel::ApplySettings(const KeyValues& settings, const char* source) {
  int* const position[] = {&m_nX, &m_nY, &m_nWide, &m_nTall};
  const char* const positionKeys[] = {"xpos", "ypos", "wide", "tall"};
  for (int k = 0; k < settings.GetChildCount(); ++k) {
    const KeyValues& key = *settings.GetChild(k);
    if (key.IsSection()) continue;
    const char* text = key.GetValue();
    bool known = false;
    bool read = true;
    for (int i = 0; i < 4; ++i) {
      if (strcasecmp(key.GetName(), positionKeys[i]) != 0) continue;
      const char* rest;
      int value;
      known = true;
      read = ReadInt(text, INT_MIN, INT_MAX, &rest, &value) && IsBlank(rest);
      if (read) *position[i] = value;
    }
    // The four position keys take precedence over an animation variable of the same name. A key
    // that matches neither leaves `read` true and is passed over without a warning.
    if (const PanelAnimationVar* var = known ? nullptr : FindAnimationVar(key.GetName())) {
      read = SetAnimationVarFromText(*var, text);
    }
    if (!read) {
      Warning("%s: %s: \"%s\" \"%s\" does not read; the old value stays\n", source, m_szName, key.GetName(), text);
    }
  }
}

void Panel::GetPos(int* x, int* y) const {
  *x = m_nX;
  *y = m_nY;
}

void Panel::GetSize(int* wide, int* tall) const {
  *wide = m_nWide;
  *tall = m_nTall;
}

PHandle::PHandle(Panel* panel) {
  if (!panel || panel->HandleSlot() < 0) return;
  m_iSlot = panel->HandleSlot();
  m_nSerial = g_PanelSerials[m_iSlot];
}

Panel* PHandle::Get() const {
  // The serial is compared before the slot is read, so a reused slot gives null instead of the
  // wrong panel.
  if (m_iSlot < 0 || g_PanelSerials[m_iSlot] != m_nSerial) return nullptr;
  return g_Panels[m_iSlot];
}

float ScaleProportional(float value) {
  return value * (static_cast<float>(kScreenTall) / static_cast<float>(kProportionalBaseTall));
}

// Handles are the name's table index plus one, so the first name gets 1 and a repeat in any case
// gets the same handle. Empty names, names over 31 characters and a seventeenth distinct name give
// INVALID_FONT.
HFont GetSchemeFont(const char* name) {
  constexpr int kMaxFonts = 16;
  static char names[kMaxFonts][32];
  static int count = 0;
  if (!name || !name[0] || strlen(name) >= sizeof(names[0])) return INVALID_FONT;
  for (int i = 0; i < count; ++i) {
    if (strcasecmp(names[i], name) == 0) return static_cast<HFont>(i + 1);
  }
  if (count == kMaxFonts) return INVALID_FONT;
  strcpy(names[count], name);
  return static_cast<HFont>(++count);
}

}  // namespace vgui
