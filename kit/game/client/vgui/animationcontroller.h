// vgui::AnimationController: runs the named sequences of the HUD animation scripts and single
// variable animations on the panels under its root panel, on the client's time.
//
//   event HealthLow
//   {
//     Animate HudHealth FgColor "255 0 0 255" Linear 0.0 0.3   // panel variable value
//   }                                                         // interpolator start duration
#pragma once

#include <string>
#include <vector>

#include "vgui/panel.h"

namespace vgui {

class AnimationController {
 public:
  enum Interpolators_e { INTERPOLATOR_LINEAR = 0 };

  explicit AnimationController(Panel* root) : m_pRoot(root) { m_Animations.reserve(kReservedAnimations); }

  // Loads the scripts that "scripts/hudanimations_manifest.txt" lists, or "scripts/HudAnimations.txt"
  // when the manifest cannot be read, in place of the sequences loaded before. A script that
  // cannot be read or is damaged is left out with a warning; the others still load.
  void LoadScripts();
  // Adds the sequences of one script of the game directory; false, after a warning, when it
  // cannot be read or is damaged. A script that defines no sequence loads with a warning.
  bool LoadScriptFile(const char* fileName);
  void ClearSequences() { m_Sequences.clear(); }
  bool HasSequence(const char* name) const { return FindSequence(name) >= 0; }

  // Starts a sequence of the loaded scripts; false, starting nothing, for a name they do not
  // define. A sequence started again replaces its own animations that still run.
  bool StartSequence(const char* name);
  // Animates one variable of a panel towards `target` (the first of four components), from the
  // value the variable has when the animation begins. Replaces the first animation of the same
  // variable on the same panel, running or waiting. False when the panel has no such variable.
  bool AnimateVariable(Panel* panel, const char* variable, float target, float startDelay, float duration,
                       int interpolator, float parameter);

  // Once per client frame.
  void UpdateAnimations(float currentTime);
  // Drops every animation; each variable keeps the value it has now.
  void RemoveAllAnimations() { m_Animations.clear(); }
  // Sets every animation's target at once and drops it.
  void RunAllAnimationsToCompletion();

  float GetCurrentTime() const { return m_flCurrentTime; }
  int ActiveAnimationCount() const { return static_cast<int>(m_Animations.size()); }

 private:
  struct Command {
    std::string panel;
    std::string variable;
    AnimationValue target;
    int interpolator;
    float parameter;
    float startTime;
    float duration;
  };
  struct Sequence {
    std::string name;
    std::vector<Command> commands;
  };
  struct Animation {
    PHandle panel;
    const PanelAnimationVar* var;
    int sequence;  // the sequence that started it, -1 for AnimateVariable
    bool started;
    AnimationValue startValue;
    AnimationValue endValue;
    float startTime;
    float endTime;
    int interpolator;
    float parameter;
  };

  // More animations than the HUD runs at once; the list only grows past it in an unusual frame.
  static constexpr size_t kReservedAnimations = 64;

  int FindSequence(const char* name) const;
  void AddAnimation(Panel* panel, const PanelAnimationVar* var, int sequence, const AnimationValue& target,
                    float startDelay, float duration, int interpolator, float parameter);
  bool ParseScript(const char* text, size_t length, std::vector<Sequence>* sequences, std::string* error);

  Panel* m_pRoot;
  float m_flCurrentTime = 0.0f;
  std::vector<Sequence> m_Sequences;
  std::vector<Animation> m_Animations;
};

}  // namespace vgui
