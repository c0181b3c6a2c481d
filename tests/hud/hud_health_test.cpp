// The health display: the sequences and the fade of "alpha" that a change of the health value
// starts, through the client's frames.
#include <gtest/gtest.h>

#include "hud/hud.h"
#include "hud_fixture.h"

namespace {

constexpr float kFade = 0.4f;

// The fade's value at time t, from `from` at `start` towards `to`.
float FadeAt(float from, float to, float start, float t) {
  const float end = start + kFade;
  if (t >= end) return to;
  return from + (to - from) * (t - start) / (end - start);
}

class HudHealth : public HudTest {
 protected:
  float Alpha() const { return Trace()["client.hud.healthAlpha"].AsFloat(); }
  long long Number() const { return Trace()["client.hud.healthNumber"].AsInt(); }
  // Sets the health and runs the tick of the change; returns that tick.
  int Change(int health) {
    Player().m_iHealth = health;
    const int tick = host.LastTraceLine().empty() ? 0 : static_cast<int>(Trace()["tick"].AsInt()) + 1;
    Tick();
    return tick;
  }
};

TEST_F(HudHealth, EachChangeStartsItsSequencesThenFadesToItsResting) {
  StartQuiet();
  Tick(30);  // the first think at 100 has faded the display out
  EXPECT_EQ(Alpha(), 0.0f);
  struct Case {
    int health;
    std::vector<std::string> sequences;
    float restingAlpha;
    int number;
  } cases[] = {
      {99, {"HealthIncreasedAbove20"}, 256.0f, 99},
      {150, {"HealthIncreasedAbove20"}, 0.0f, 150},
      {20, {"HealthIncreasedAbove20"}, 256.0f, 20},
      {100, {"HealthIncreasedAbove20"}, 0.0f, 100},
      {19, {"HealthIncreasedBelow20", "HealthLow"}, 256.0f, 19},
      {0, {}, 256.0f, 0},
      {-5, {}, 256.0f, 0},  // also 0: unchanged, nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.health);
    Change(c.health);
    EXPECT_EQ(Sequences("Health"), c.sequences) << c.health;
    EXPECT_EQ(Number(), c.number) << c.health;
    Tick(28);
    EXPECT_EQ(Alpha(), c.restingAlpha) << c.health;
    EXPECT_TRUE(Sequences("Health").empty()) << c.health;
  }
}

TEST_F(HudHealth, FadeIsLinearFromTheAlphaTheDisplayHasWhenItBegins) {
  StartQuiet();
  Tick();  // tick 0: the first think issues the fade-out from the panel's own 255
  EXPECT_EQ(Alpha(), 255.0f);
  for (int tick = 1; tick <= 28; ++tick) {
    Tick();
    EXPECT_EQ(Alpha(), FadeAt(255.0f, 0.0f, FrameTime(0), FrameTime(tick))) << tick;
  }
  EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(HudHealth, NewChangeReplacesTheRunningFadeFromTheAlphaReached) {
  StartQuiet();
  Tick(30);
  const int fadeIn = Change(99);
  Tick(5);
  const float reached = FadeAt(0.0f, 256.0f, FrameTime(fadeIn), FrameTime(fadeIn + 5));
  EXPECT_EQ(Alpha(), reached);

  // The frame of the change advances the fade-in once more before the think replaces it.
  const int fadeOut = Change(100);
  const float from = FadeAt(0.0f, 256.0f, FrameTime(fadeIn), FrameTime(fadeOut));
  EXPECT_EQ(Alpha(), from);
  EXPECT_EQ(Alpha(), 57.5999794f);  // 256 x 6 ticks of 0.015 s / 0.4 s
  // 57.6 x (1 - k x 0.015 / 0.4) for k = 1 to 26 ticks after the change, in single precision.
  const float fadingOut[] = {
      55.4399719f, 53.2799759f, 51.1199799f, 48.9599838f, 46.7999763f, 44.6399765f, 42.4799805f,
      40.3199844f, 38.1599808f, 35.9999771f, 33.8399811f, 31.679985f,  29.519989f,  27.3599834f,
      25.1999855f, 23.0399895f, 20.8799934f, 18.719986f,  16.5599861f, 14.3999901f, 12.239994f,
      10.0799866f, 7.91999054f, 5.75999069f, 3.59999466f, 1.43998718f,
  };
  int tick = fadeOut;
  while (FrameTime(tick + 1) < FrameTime(fadeOut) + kFade) {
    Tick();
    ++tick;
    EXPECT_EQ(Alpha(), FadeAt(from, 0.0f, FrameTime(fadeOut), FrameTime(tick))) << tick;
    ASSERT_LT(tick - fadeOut - 1, 26);
    EXPECT_EQ(Alpha(), fadingOut[tick - fadeOut - 1]) << tick;
  }
  EXPECT_EQ(tick, fadeOut + 26);
  Tick();
  EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(HudHealth, UnchangedValueLetsTheFadeRunOn) {
  StartQuiet();
  Tick(30);
  const int fadeIn = Change(80);
  for (int tick = fadeIn + 1; tick <= fadeIn + 28; ++tick) {
    Tick();
    EXPECT_TRUE(Sequences("Health").empty()) << tick;
    EXPECT_EQ(Alpha(), FadeAt(0.0f, 256.0f, FrameTime(fadeIn), FrameTime(tick))) << tick;
  }
}

TEST_F(HudHealth, ChangeBelowOneHundredAfterTheFadeInShowsNoChange) {
  StartQuiet();
  Change(80);
  Tick(30);
  ASSERT_EQ(Alpha(), 256.0f);
  Change(70);
  EXPECT_EQ(Sequences("Health"), std::vector<std::string>{"HealthIncreasedAbove20"});
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);
  for (int i = 0; i < 30; ++i) {
    Tick();
    EXPECT_EQ(Alpha(), 256.0f) << "tick " << i;
  }
  EXPECT_EQ(Number(), 70);
}

TEST_F(HudHealth, FirstThinkAfterAResetActsOnAnUnchangedValue) {
  StartQuiet();
  Tick(30);
  gHUD.ResetHud();
  EXPECT_EQ(Health().GetShownHealth(), -1);
  EXPECT_EQ(Health().GetShownNumber(), -1);
  Tick();
  EXPECT_EQ(Sequences("Health"), std::vector<std::string>{"HealthIncreasedAbove20"});
  EXPECT_EQ(Number(), 100);
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);  // a fade from 0 to 0
}

TEST_F(HudHealth, ResetStopsTheFadeWhereItStandsAndTheNextThinkFadesOnFromThere) {
  StartQuiet();
  Tick(30);
  const int fadeIn = Change(99);
  Tick(5);
  const float stopped = Alpha();
  gHUD.ResetHud();
  EXPECT_EQ(Controller().ActiveAnimationCount(), 0);
  const int again = Change(99);  // the think after the reset acts although 99 is unchanged
  EXPECT_EQ(Alpha(), stopped);
  EXPECT_EQ(again, fadeIn + 6);
  Tick();
  EXPECT_EQ(Alpha(), FadeAt(stopped, 256.0f, FrameTime(again), FrameTime(again + 1)));
}

TEST_F(HudHealth, NoLocalPlayerCountsAsZero) {
  StartQuiet();
  Tick(30);
  Player().Release();
  Tick();
  EXPECT_TRUE(Sequences("Health").empty());
  EXPECT_EQ(Number(), 0);
  // Without a player the client's time stands still; run the fade to its end.
  Controller().RunAllAnimationsToCompletion();
  EXPECT_EQ(Health().GetAlpha(), 256.0f);
  Tick();
  EXPECT_EQ(Controller().ActiveAnimationCount(), 0);  // 0 again: nothing happens
}

TEST_F(HudHealth, FadeAfterTheSequencesReplacesTheirAnimationOfAlpha) {
  // The sequence's animation still waits for its start when the fade replaces it.
  StartWithFiles(
      {{"scripts/HudAnimations.txt", "event HealthIncreasedAbove20 { Animate HudHealth alpha 100 Linear 0.5 1 }"}});
  Tick(30);
  Change(50);
  EXPECT_EQ(Sequences("Health"), std::vector<std::string>{"HealthIncreasedAbove20"});
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);
  Tick(120);  // past the end the sequence's animation would have had
  EXPECT_EQ(Alpha(), 256.0f);
}

TEST_F(HudHealth, ShowsTheNumberAloneAndScalesItsAlpha) {
  StartQuiet();
  Change(99);
  Tick(30);
  EXPECT_EQ(Health().GetLabelText()[0], L'\0');
  const std::vector<SurfaceCall> printed = CallsOf(SurfaceCall::PRINT_TEXT);
  ASSERT_EQ(printed.size(), 1u);  // the suit display prints nothing with no device active
  EXPECT_EQ(Text(printed[0]), L"99");
  EXPECT_EQ(printed[0].textLen, 2);
  bool scaled = false;
  for (const SurfaceCall& call : CallsOf(SurfaceCall::ALPHA_MULTIPLIER)) scaled |= call.alpha == 256.0f / 255.0f;
  EXPECT_TRUE(scaled);
}

}  // namespace
