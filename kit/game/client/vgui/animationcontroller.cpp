/*
 * Reads HUD scripts into named sequences and moves panel variables towards their targets over
 * time. The manifest names the script files; each is parsed into a list of its own and merged only
 * when the whole file is good. StartSequence and AnimateVariable both queue work through
 * AddAnimation, timed from the clock that UpdateAnimations last stored. UpdateAnimations then
 * writes the values and drops what has finished. Queued animations refer to their sequence by its
 * index in m_Sequences and to their panel by a handle that can outlive it.
 */
#include "vgui/animationcontroller.h"

#include <strings.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "cdll_int.h"
#include "gamefiles.h"
#include "tier0/dbg.h"
#include "tier1/KeyValues.h"
#include "tier1/scripttokenizer.h"

extern IVEngineClient* engine;

namespace vgui {

namespace {

constexpr const char* kManifest = "scripts/hudanimations_manifest.txt";
constexpr const char* kDefaultScript = "scripts/HudAnimations.txt";

bool Equal(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// One to four whole finite numbers separated by spaces: a number, or a colour's components.
bool ReadValue(const std::string& text, AnimationValue* out) {
  // Components the text leaves out stay 0: "120" gives 120 0 0 0, and a colour of three numbers
  // gets a fourth component of 0.
  float c[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  const char* p = text.c_str();
  int count = 0;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    // Tested before the write, so a fifth number fails instead of running past the array.
    if (count == 4) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it, so an old ERANGE would reject a
    // good number.
    errno = 0;
    c[count] = strtof(p, &end);
    if (end == p || errno == ERANGE || !std::isfinite(c[count])) return false;
    ++count;
    p = end;
  }
  if (count == 0) return false;
  *out = {c[0], c[1], c[2], c[3]};
  return true;
}

// The whole text must be one number: "0.5" passes, while "0.5s", an empty text and "-1" fail and
// leave *out alone.
bool ReadTime(const std::string& text, float* out) {
  char* end = nullptr;
  errno = 0;
  const float value = strtof(text.c_str(), &end);
  if (end == text.c_str() || *end || errno == ERANGE || !std::isfinite(value) || value < 0.0f) return false;
  *out = value;
  return true;
}

}  // namespace

void AnimationController::LoadScripts() {
  // Cleared before anything can fail, so a reload never mixes old and new sequences.
  m_Sequences.clear();
  std::string path;
  KeyValues manifest;
  std::string error;
  if (!GameFilePath(kManifest, "hud animations", &path)) return;
  if (!manifest.LoadFromFile(path.c_str(), &error)) {
    Warning("hud animations: %s: %s; loading %s instead\n", kManifest, error.c_str(), kDefaultScript);
    LoadScriptFile(kDefaultScript);
    return;
  }
  for (int i = 0; i < manifest.GetChildCount(); ++i) {
    const KeyValues* entry = manifest.GetChild(i);
    // Files load in manifest order, which decides whose sequence wins a shared name. The result is
    // ignored, so one bad file does not stop the rest; other keys are skipped.
    if (!entry->IsSection() && Equal(entry->GetName(), "file")) LoadScriptFile(entry->GetValue());
  }
}

bool AnimationController::LoadScriptFile(const char* fileName) {
  std::string path;
  if (!GameFilePath(fileName, "hud animations", &path)) return false;
  std::string text;
  std::string error;
  // Filled apart from m_Sequences, so an error late in a script does not leave half of it loaded.
  std::vector<Sequence> sequences;
  if (!ReadScriptFile(path.c_str(), KeyValues::MAX_TEXT, &text, &error) ||
      !ParseScript(text.data(), text.size(), &sequences, &error)) {
    Warning("hud animations: %s: %s; its sequences are not loaded\n", fileName, error.c_str());
    return false;
  }
  // An empty script loads, but the HUD would start none of its sequences without a word.
  if (sequences.empty()) Warning("hud animations: %s: the script defines no sequences\n", fileName);
  // A later script's sequence of the same name takes the place of the earlier one.
  for (Sequence& sequence : sequences) {
    const int existing = FindSequence(sequence.name.c_str());
    if (existing >= 0) {
      // Replacing in place keeps every other sequence's index, which queued animations hold. Names
      // match without regard to case, and a repeated name within one file is resolved the same
      // way.
      m_Sequences[existing] = std::move(sequence);
    } else {
      m_Sequences.push_back(std::move(sequence));
    }
  }
  return true;
}

// Accepts a run of: event, a name, "{", any number of Animate commands, "}". Each command is
// Animate followed by panel, variable, value, interpolator, start time and duration. The value is
// a single token, so a colour's components must arrive together in one word. Errors carry the
// tokenizer's line at the point of failure.
bool AnimationController::ParseScript(const char* text, size_t length, std::vector<Sequence>* sequences,
                                      std::string* error) {
  CScriptTokenizer tokens(text, length);
  std::string word;
  auto fail = [&](const char* what) {
    *error = "line " + std::to_string(tokens.Line()) + ": " + what;
    return false;
  };
  auto expectWord = [&](std::string* out, const char* what) {
    const CScriptTokenizer::Kind kind = tokens.Next(out);
    if (kind == CScriptTokenizer::TOKEN_WORD) return true;
    // The tokenizer's own message is preferred, as it says more than that a word was expected.
    return fail(kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error() : what);
  };
  for (;;) {
    CScriptTokenizer::Kind kind = tokens.Next(&word);
    // The only successful way out: the text may end between events but not inside one.
    if (kind == CScriptTokenizer::TOKEN_END) return true;
    if (kind != CScriptTokenizer::TOKEN_WORD || !Equal(word.c_str(), "event")) {
      return fail(kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error() : "expected \"event\"");
    }
    Sequence sequence;
    if (!expectWord(&sequence.name, "expected the event's name")) return false;
    if (tokens.Next(&word) != CScriptTokenizer::TOKEN_OPEN) return fail("expected \"{\" after the event's name");
    for (;;) {
      kind = tokens.Next(&word);
      if (kind == CScriptTokenizer::TOKEN_CLOSE) break;
      if (kind != CScriptTokenizer::TOKEN_WORD) {
        // Reached by the end of the text, and by a second "{" as well.
        return fail(kind == CScriptTokenizer::TOKEN_ERROR ? tokens.Error() : "an event is not closed");
      }
      if (!Equal(word.c_str(), "Animate")) return fail("unknown command (only Animate is known)");
      Command command;
      std::string value, interpolator, start, duration;
      // The || chain reads the words in order and stops at the first failure, so *error describes
      // that one and no further tokens are consumed.
      if (!expectWord(&command.panel, "Animate: expected a panel") ||
          !expectWord(&command.variable, "Animate: expected a variable") ||
          !expectWord(&value, "Animate: expected a value") ||
          !expectWord(&interpolator, "Animate: expected an interpolator") ||
          !expectWord(&start, "Animate: expected a start time") ||
          !expectWord(&duration, "Animate: expected a duration")) {
        return false;
      }
      if (!ReadValue(value, &command.target)) return fail("Animate: the value is not one to four numbers");
      if (!Equal(interpolator.c_str(), "Linear")) return fail("Animate: unknown interpolator (only Linear is known)");
      if (!ReadTime(start, &command.startTime) || !ReadTime(duration, &command.duration)) {
        return fail("Animate: a time is not a number of 0 or more seconds");
      }
      command.interpolator = INTERPOLATOR_LINEAR;
      command.parameter = 0.0f;
      sequence.commands.push_back(std::move(command));
    }
    sequences->push_back(std::move(sequence));
  }
}

int AnimationController::FindSequence(const char* name) const {
  for (size_t i = 0; i < m_Sequences.size(); ++i) {
    if (Equal(m_Sequences[i].name.c_str(), name)) return static_cast<int>(i);
  }
  return -1;
}

// Starting a sequence that is still running restarts it: its own queued animations are removed,
// those of other sequences stay. The result says only that the name is known; it is true even when
// no command found its panel.
bool AnimationController::StartSequence(const char* name) {
  const int index = FindSequence(name);
  if (index < 0) return false;
  if (engine) engine->TraceEvents()->Event("hudsequence", m_Sequences[index].name.c_str(), nullptr, nullptr);
  // Runs backwards so that erasing an entry shifts only entries already visited.
  for (size_t i = m_Animations.size(); i-- > 0;) {
    if (m_Animations[i].sequence == index) m_Animations.erase(m_Animations.begin() + static_cast<long>(i));
  }
  for (const Command& command : m_Sequences[index].commands) {
    // Panels and variables that the scripts name but the HUD does not have are skipped.
    Panel* panel = m_pRoot->FindChildByName(command.panel.c_str());
    const PanelAnimationVar* var = panel ? panel->FindAnimationVar(command.variable.c_str()) : nullptr;
    if (!var) continue;
    AddAnimation(panel, var, index, command.target, command.startTime, command.duration, command.interpolator,
                 command.parameter);
  }
  return true;
}

// Animates one variable outside any script. False means a null panel or a variable it does not
// have.
bool AnimationController::AnimateVariable(Panel* panel, const char* variable, float target, float startDelay,
                                          float duration, int interpolator, float parameter) {
  const PanelAnimationVar* var = panel ? panel->FindAnimationVar(variable) : nullptr;
  if (!var) return false;
  for (size_t i = 0; i < m_Animations.size(); ++i) {
    // The description of a variable is shared by panels of the same class, so the panel must match
    // too.
    if (m_Animations[i].var == var && m_Animations[i].panel.Get() == panel) {
      m_Animations.erase(m_Animations.begin() + static_cast<long>(i));
      break;
    }
  }
  // Sequence -1 matches no index, so starting a sequence never removes this animation. A plain
  // number lives in the first component.
  AddAnimation(panel, var, -1, AnimationValue{target, 0.0f, 0.0f, 0.0f}, startDelay, duration, interpolator, parameter);
  return true;
}

void AnimationController::AddAnimation(Panel* panel, const PanelAnimationVar* var, int sequence,
                                       const AnimationValue& target, float startDelay, float duration, int interpolator,
                                       float parameter) {
  Animation& animation = m_Animations.emplace_back();
  animation.panel = PHandle(panel);
  animation.var = var;
  animation.sequence = sequence;
  // The start value is not read here but when the delay has passed, so a delayed animation
  // continues from whatever the variable holds by then.
  animation.started = false;
  animation.endValue = target;
  // With the clock at 10, a delay of 0.5 and a duration of 2, it starts at 10.5 and ends at 12.5.
  animation.startTime = m_flCurrentTime + startDelay;
  animation.endTime = animation.startTime + duration;
  animation.interpolator = interpolator;
  animation.parameter = parameter;
}

void AnimationController::UpdateAnimations(float currentTime) {
  m_flCurrentTime = currentTime;
  // The index advances only when the entry stays; after an erase the next entry has moved into the
  // same place.
  for (size_t i = 0; i < m_Animations.size();) {
    Animation& animation = m_Animations[i];
    Panel* panel = animation.panel.Get();
    // The panel is gone, so there is nothing left to animate.
    if (!panel) {
      m_Animations.erase(m_Animations.begin() + static_cast<long>(i));
      continue;
    }
    if (currentTime < animation.startTime) {
      ++i;
      continue;
    }
    if (!animation.started) {
      panel->GetAnimationValue(*animation.var, &animation.startValue);
      animation.started = true;
    }
    // Writes the target itself, so no rounding remains. A duration of 0 always ends here, since
    // its end equals its start; the division below therefore never sees 0.
    if (currentTime >= animation.endTime) {
      panel->SetAnimationValue(*animation.var, animation.endValue);
      // The erase comes after the write because `animation` refers into the vector.
      m_Animations.erase(m_Animations.begin() + static_cast<long>(i));
      continue;
    }
    // The linear interpolator: start + (target - start) x elapsed / duration, in that order.
    const float elapsed = currentTime - animation.startTime;
    const float duration = animation.endTime - animation.startTime;
    const AnimationValue& from = animation.startValue;
    const AnimationValue& to = animation.endValue;
    // From 0 to 200 over 2 seconds, 0.5 seconds in: 0 + 200 x 0.5 / 2 = 50.
    const auto lerp = [&](float a, float b) { return a + (b - a) * elapsed / duration; };
    panel->SetAnimationValue(
        *animation.var, AnimationValue{lerp(from.a, to.a), lerp(from.b, to.b), lerp(from.c, to.c), lerp(from.d, to.d)});
    ++i;
  }
}

// Jumps straight to the targets, including animations whose delay has not passed. Where several
// act on one variable, the one queued last decides its value.
void AnimationController::RunAllAnimationsToCompletion() {
  for (const Animation& animation : m_Animations) {
    if (Panel* panel = animation.panel.Get()) panel->SetAnimationValue(*animation.var, animation.endValue);
  }
  m_Animations.clear();
}

}  // namespace vgui
