// The suit-power display: its think, its bar of lit and dim chunks, the announce of the low
// quarter, and the device lines, as drawn on the engine's surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>

#include "hud/clientmode_hlnormal.h"
#include "hud/hud.h"
#include "hud_fixture.h"

namespace {

const Color kLit(255, 220, 0, 220);  // AuxPowerColor of the game's layout
const Color kDim(255, 220, 0, 70);

// A filled rectangle with its colour, since the lit and dim chunks of a bar have the same shape.
// The printed form gives only the alpha, which is where kLit and kDim differ.
struct Rect {
  int x0, y0, x1, y1;
  Color color;
  bool operator==(const Rect& o) const {
    return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 && color == o.color;
  }
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.x0 << "," << r.y0 << ")-(" << r.x1 << "," << r.y1 << ") a" << r.color.a();
}

// Start opens a session in which only the suit display paints, and Frame writes a power and device
// bits into the player and runs one tick, in which the think and then the paint take them. The
// static helpers turn the surface calls of that last frame into lists that can be compared whole.
// The shown values carry over from one Frame to the next, so the order of frames matters in most
// tests.
class HudSuitPower : public HudTest {
 protected:
  // Only the suit display paints.
  void Start(const std::map<std::string, const char*>& files = {}) {
    // The quiet animations are only a default: the caller's files are written over it and win for
    // the same path.
    std::map<std::string, const char*> all = {{"scripts/HudAnimations.txt", kQuietAnimations}};
    for (const auto& file : files) all[file.first] = file.second;
    StartWithFiles(all);
    Health().SetActive(false);
  }
  void Frame(float power, int devices = 0) {
    Player().m_HL2Local.m_flSuitPower = power;
    Player().m_HL2Local.m_bitsActiveDevices = devices;
    Tick();
  }
  // -1 means no paint has judged the power yet, 1 that it is in the low quarter, 0 that it is
  // above it.
  long long LowPower() const { return Trace()["client.hud.suitLowPower"].AsInt(); }
  // The announces of the low quarter.
  std::vector<std::string> LowSequences() const { return Sequences("25"); }
  // The rectangles of the last frame, each with the draw colour it was filled with.
  static std::vector<Rect> Rects() {
    std::vector<Rect> rects;
    Color color;
    for (const SurfaceCall& call : Calls()) {
      // A fill carries no colour of its own; it uses the draw colour set last, so that is
      // remembered along the way.
      if (call.kind == SurfaceCall::SET_COLOR) color = call.color;
      if (call.kind == SurfaceCall::FILLED_RECT) rects.push_back({call.x0, call.y0, call.x1, call.y1, color});
    }
    return rects;
  }
  // `count` chunks from the inset of 8, `lit` of them lit.
  static std::vector<Rect> Bar(int count, int lit, int chunkWidth, int gap, Color dim = kDim) {
    std::vector<Rect> rects;
    for (int k = 0; k < count; ++k) {
      // Chunk k starts k whole steps of width plus gap after the inset. With 10 and 2 the left
      // edges are 8, 20, 32 and so on, and each chunk reaches from y 8 to 18.
      const int x = 8 + (chunkWidth + gap) * k;
      rects.push_back({x, 8, x + chunkWidth, 18, k < lit ? kLit : dim});
    }
    return rects;
  }
  // The text drawn in the last frame: "pos x,y" and "print TEXT/length" in order.
  static std::vector<std::string> TextCalls() {
    std::vector<std::string> out;
    for (const SurfaceCall& call : Calls()) {
      if (call.kind == SurfaceCall::SET_TEXT_POS)
        out.push_back("pos " + std::to_string(call.x0) + "," + std::to_string(call.y0));
      if (call.kind == SurfaceCall::PRINT_TEXT) {
        // The device texts in these tests are plain ASCII, so narrowing character by character
        // loses nothing.
        const std::wstring text = Text(call);
        out.push_back("print " + std::string(text.begin(), text.end()) + "/" + std::to_string(call.textLen));
      }
    }
    return out;
  }
};

// 80 / (10 + 2) gives 6 chunks. The lit count is power x 0.01 x 6 + 0.5, cut to an integer: 25
// gives exactly 2, 24.9 gives 1.994 and so 1. Low means that at most a quarter of the chunks are
// lit, here 1. The threshold thus follows the rounded chunks and not the power itself.
TEST_F(HudSuitPower, ChunksOfTheGameLayoutAndTheLowQuarter) {
  Start();
  Tick();  // the think takes the spawn's full power; full and no device: no announce
  EXPECT_EQ(Rects(), Bar(6, 6, 10, 2));
  EXPECT_EQ(LowPower(), -1);
  struct Case {
    float power;
    int lit;
    int low;
    std::vector<std::string> announced;
  } cases[] = {
      {25.0f, 2, 0, {"SuitAuxPowerIncreasedAbove25"}},
      {24.9f, 1, 1, {"SuitAuxPowerDecreasedBelow25"}},
      {8.3f, 0, 1, {}},
      {8.34f, 1, 1, {}},
      {100.0f, 6, 1, {}},  // full with no device active: the flag stays
      {90.0f, 5, 0, {"SuitAuxPowerIncreasedAbove25"}},
  };
  // Each case starts from the flag the one before it left, so their order is part of the test. A
  // sequence is announced only when the flag changes: 8.3 and 8.34 are as low as 24.9 and stay
  // silent.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "power " << c.power);
    Frame(c.power);
    EXPECT_EQ(Rects(), Bar(6, c.lit, 10, 2)) << c.power;
    EXPECT_EQ(LowPower(), c.low) << c.power;
    EXPECT_EQ(LowSequences(), c.announced) << c.power;
  }
}

// The step of 10 gives 8 chunks, a quarter of which is 2. Power 30 lights 2 (2.9 cut) and is still
// low although it is above 25; 37.5 lights 3 (3.5 cut) and is not.
TEST_F(HudSuitPower, EightChunksOfEightWithGapsOfTwo) {
  Start();
  SetVar(Suit(), "BarChunkWidth", "8");
  Frame(30.0f);
  EXPECT_EQ(Rects(), Bar(8, 2, 8, 2));
  EXPECT_EQ(LowPower(), 1);
  Frame(37.5f);
  EXPECT_EQ(Rects(), Bar(8, 3, 8, 2));
  EXPECT_EQ(LowPower(), 0);
}

TEST_F(HudSuitPower, LitChunksTakeAHundredthOfThePowerBeforeTheCount) {
  Start();
  // 120 / 12 makes 10 chunks. The flag would be low with 1 or with 2 lit, so only the rectangles
  // tell the two orders of multiplication apart.
  SetVar(Suit(), "BarWidth", "120");
  // (15 x 0.01) x 10 + 0.5 falls just short of 2 in single precision; (15 x 10) x 0.01 would not.
  Frame(15.0f);
  EXPECT_EQ(Rects(), Bar(10, 1, 10, 2));
  EXPECT_EQ(LowPower(), 1);
}

TEST_F(HudSuitPower, FractionalLayoutIsTruncatedAtEachStep) {
  Start();
  const char* const layout[][2] = {
      {"BarInsetX", "8.7"},   {"BarInsetY", "8.5"},  {"BarChunkWidth", "9.6"}, {"BarChunkGap", "2.5"},
      {"BarHeight", "9.9"},   {"text_xpos", "3.9"},  {"text_ypos", "-2.5"},    {"text2_xpos", "8.9"},
      {"text2_ypos", "40.5"}, {"text2_gap", "10.7"},
  };
  for (const auto& var : layout) SetVar(Suit(), var[0], var[1]);
  Frame(50.0f, 4 | 2 | 1);
  // 80 / 12.1 gives 6 chunks, 3 of them lit; each x is truncated before the next step is added.
  const int lefts[] = {8, 20, 32, 44, 56, 68};
  std::vector<Rect> expected;
  for (int k = 0; k < 6; ++k) expected.push_back({lefts[k], 8, lefts[k] + 9, 17, k < 3 ? kLit : kDim});
  EXPECT_EQ(Rects(), expected);
  // The lines follow the same rule: 40.5 is cut to 40, then 50.7 to 50 and 60.7 to 60, where uncut
  // steps would end at 61. The cut goes toward zero, so a title at -2.5 stands at -2.
  const std::vector<std::string> lines = {
      "pos 3,-2", "pos 8,40", "print OXYGEN/6", "pos 8,50", "print FLASHLIGHT/10", "pos 8,60", "print SPRINT/6"};
  EXPECT_EQ(TextCalls(), lines);
}

// 11 / 12 gives no chunk. With a count of 0 the lit count is 0 as well, and 0 is not more than a
// quarter of 0, so even a power of 90 is announced as low.
TEST_F(HudSuitPower, BarNarrowerThanAChunkDrawsNoneAndIsAlwaysLow) {
  Start();
  SetVar(Suit(), "BarWidth", "11");
  Frame(90.0f);
  EXPECT_TRUE(Rects().empty());
  EXPECT_EQ(LowPower(), 1);
  EXPECT_EQ(LowSequences(), std::vector<std::string>{"SuitAuxPowerDecreasedBelow25"});
}

TEST_F(HudSuitPower, DegenerateChunkSizesDrawUpToTheFillLimit) {
  Start();
  // With the gap at 0 the width alone divides the 80. Where there are chunks, half of them is far
  // above 65,536, so the drawing stops before it reaches a dim one and each fill is lit.
  const struct {
    const char* width;
    size_t fills;  // at 50 and at 60, all lit
  } cases[] = {
      {"0", 65536},         // 80 / 0: the most chunks an int holds
      {"-2", 0},            // 80 / -2: -40 chunks
      {"0.000001", 65536},  // 80,000,000 chunks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    SetVar(Suit(), "BarChunkWidth", c.width);
    SetVar(Suit(), "BarChunkGap", "0");
    for (float power : {50.0f, 60.0f}) {
      Frame(power);
      const std::vector<Rect> rects = Rects();
      EXPECT_EQ(rects.size(), c.fills) << power;
      EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const Rect& r) { return r.color == kLit; }),
                static_cast<long>(c.fills))
          << power;
    }
  }
}

// The chunk count N and the lit count E follow the layout whatever it is; only the drawing stops
// at 65,536 fills in one paint.
TEST_F(HudSuitPower, ChunkCountsOfEveryLayout) {
  Start();
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The low flag compares the full counts and not what is drawn. 100000 chunks at 25 have 25000
  // lit, exactly a quarter and so low, although 25000 of the 65536 drawn would be well above one.
  // The rest of the fills, 40536, are dim. In the conversion to a count a NaN becomes 0 and an
  // infinity the largest int, and a negative count draws nothing: -40 chunks at 50 have -19 lit,
  // which is below their quarter of -10, while -7 at 20 is above it.
  const struct {
    const char* name;
    float width, chunk, gap, power;
    int low;
    long lit, dim;  // fills drawn
  } cases[] = {
      {"80/10/2 at 25: N 6, E 2", 80, 10, 2, 25.0f, 0, 2, 4},
      {"80/10/2 at 24.9: N 6, E 1", 80, 10, 2, 24.9f, 1, 1, 5},
      {"80/10/2 at 100: N 6, E 6", 80, 10, 2, 100.0f, 0, 6, 0},
      {"80/8/2 at 25: N 8, E 2", 80, 8, 2, 25.0f, 1, 2, 6},
      {"80/8/2 at 37.5: N 8, E 3", 80, 8, 2, 37.5f, 0, 3, 5},
      {"2000/0.25/0.25 at 25: N 4000, E 1000", 2000, 0.25f, 0.25f, 25.0f, 1, 1000, 3000},
      {"2000/0.25/0.25 at 25.02: N 4000, E 1001", 2000, 0.25f, 0.25f, 25.02f, 0, 1001, 2999},
      {"100000/1/0 at 25: N 100000, E 25000", 100000, 1, 0, 25.0f, 1, 25000, 40536},
      {"100000/1/0 at 50: N 100000, E 50000", 100000, 1, 0, 50.0f, 0, 50000, 15536},
      {"100000/1/0 at 100: N 100000, E 100000", 100000, 1, 0, 100.0f, 0, 65536, 0},
      {"80/-2/0 at 50: N -40, E -19", 80, -2, 0, 50.0f, 1, 0, 0},
      {"80/-2/0 at 20: N -40, E -7", 80, -2, 0, 20.0f, 0, 0, 0},
      {"80/0/0 at 50: N 2147483647, E 1073741824", 80, 0, 0, 50.0f, 0, 65536, 0},
      {"80/0/0 at 0: N 2147483647, E 0", 80, 0, 0, 0.0f, 1, 0, 65536},
      {"80/0/0 at -1: N 2147483647, E -21474836", 80, 0, 0, -1.0f, 1, 0, 65536},
      {"80/2/-2 at 100: N 2147483647, E 2147483647", 80, 2, -2, 100.0f, 0, 65536, 0},
      {"0/0/0 at 50: N 0, E 0", 0, 0, 0, 50.0f, 1, 0, 0},
      {"inf/10/2 at 50: N 2147483647, E 1073741824", inf, 10, 2, 50.0f, 0, 65536, 0},
      {"80/nan/2 at 50: N 0, E 0", 80, nan, 2, 50.0f, 1, 0, 0},
      {"80/10/inf at 50: N 0, E 0", 80, 10, inf, 50.0f, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The numbers are set directly as floats, which brings infinities and NaN in without going
    // through the text of a layout file.
    const float values[] = {c.width, c.chunk, c.gap};
    const char* const names[] = {"BarWidth", "BarChunkWidth", "BarChunkGap"};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(Suit().SetAnimationValue(*Suit().FindAnimationVar(names[i]), vgui::AnimationValue{values[i]}))
          << names[i];
    }
    // Puts the low flag back to -1 and the shown power to -1. Without this a case with the same
    // flag as the one before would announce nothing, and the check of the sequences would fail.
    gHUD.ResetHud();
    // A device is shown active, so that every change of the low flag is announced; -1 is the
    // shown power before the think has taken one.
    Frame(c.power, c.power == -1.0f ? 0 : 1);
    EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), c.power);
    EXPECT_EQ(LowPower(), c.low);
    EXPECT_EQ(LowSequences(),
              std::vector<std::string>{c.low ? "SuitAuxPowerDecreasedBelow25" : "SuitAuxPowerIncreasedAbove25"});
    const std::vector<Rect> rects = Rects();
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const Rect& r) { return r.color == kLit; }), c.lit);
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const Rect& r) { return r.color == kDim; }), c.dim);
    // Rules out fills in a third colour, which neither count above would notice.
    EXPECT_EQ(static_cast<long>(rects.size()), c.lit + c.dim);
  }
}

// The check comes after all sections of the layout are applied. Two sections therefore give one
// report, and a later section that restores a chunk width leaves nothing to report. A sum below 0
// is a valid count that draws nothing, so it is silent as well.
TEST_F(HudSuitPower, LayoutWithoutAChunkCountIsReportedOnceAndTheSessionGoesOn) {
  const struct {
    const char* name;
    const char* layout;
    const char* warning;  // null: none
    size_t fills;         // at a power of 50
  } cases[] = {
      {"zero chunk width and gap", R"(l { HudSuitPower { "BarChunkWidth" "0" "BarChunkGap" "0" } })",
       "scripts/HudLayout.res: HudSuitPower: \"BarChunkWidth\" plus \"BarChunkGap\" is 0, so the bar has no chunk "
       "count: \"BarInsetX\" 8 \"BarInsetY\" 8 \"BarWidth\" 80 \"BarHeight\" 10 \"BarChunkWidth\" 0 "
       "\"BarChunkGap\" 0\n",
       65536},
      {"a gap that takes the width back", R"(l { HudSuitPower { "BarChunkWidth" "2.5" "BarChunkGap" "-2.5" } })",
       "scripts/HudLayout.res: HudSuitPower: \"BarChunkWidth\" plus \"BarChunkGap\" is 0, so the bar has no chunk "
       "count: \"BarInsetX\" 8 \"BarInsetY\" 8 \"BarWidth\" 80 \"BarHeight\" 10 \"BarChunkWidth\" 2.5 "
       "\"BarChunkGap\" -2.5\n",
       65536},
      {"two sections, both without a count",
       R"(l { HudSuitPower { "BarChunkWidth" "0" "BarChunkGap" "0" } HudSuitPower { "BarWidth" "80" } })",
       "scripts/HudLayout.res: HudSuitPower: \"BarChunkWidth\" plus \"BarChunkGap\" is 0, so the bar has no chunk "
       "count: \"BarInsetX\" 8 \"BarInsetY\" 8 \"BarWidth\" 80 \"BarHeight\" 10 \"BarChunkWidth\" 0 "
       "\"BarChunkGap\" 0\n",
       65536},
      {"a later section mends the count",
       R"(l { HudSuitPower { "BarChunkWidth" "0" "BarChunkGap" "0" } HudSuitPower { "BarChunkWidth" "10" } })", nullptr,
       8},  // 80 / (10 + 0)
      {"a negative sum: no chunks", R"(l { HudSuitPower { "BarChunkWidth" "-2" "BarChunkGap" "0" } })", nullptr, 0},
      {"the game's layout", nullptr, nullptr, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A null layout means the game's own file. Passed on in the map, the null would take the file
    // away and the defaults would be tested instead.
    if (c.layout) {
      Start({{"scripts/HudLayout.res", c.layout}});
    } else {
      Start();
    }
    const std::string output = host.TakeOutput();
    if (c.warning) {
      EXPECT_EQ(Occurrences(output, c.warning), 1u) << output;
    }
    // Counts the display's name in the whole output, so a second message in other words would be
    // caught too.
    EXPECT_EQ(Occurrences(output, "HudSuitPower"), c.warning ? 1u : 0u) << output;
    Frame(50.0f);
    // Paints a second time with a device active, so that a report made at each paint would show up
    // in the output.
    Frame(50.0f, 1);
    EXPECT_EQ(Rects().size(), c.fills);
    EXPECT_EQ(host.TakeOutput(), "");  // the paint reports nothing
    host.Shutdown();
  }
}

// The layout sets only the colour, so the infinite height put in by hand survives the reload and
// is what the check finds. The chunk count does not depend on the height: the bar keeps its 6
// chunks, 3 of them lit at 50.
TEST_F(HudSuitPower, LayoutLeavingABarValueNotFiniteIsReported) {
  Start({{"scripts/HudLayout.res", R"(l { HudSuitPower { "AuxPowerColor" "255 220 0 220" } })"}});
  ASSERT_TRUE(Suit().SetAnimationValue(*Suit().FindAnimationVar("BarHeight"),
                                       vgui::AnimationValue{std::numeric_limits<float>::infinity()}));
  // Drops the output of the start, so that the exact comparison below sees the reload alone.
  host.TakeOutput();
  g_pClientMode->GetViewport()->ReloadScheme();
  EXPECT_EQ(host.TakeOutput(),
            "scripts/HudLayout.res: HudSuitPower: a value of the bar is not a finite number: \"BarInsetX\" 8 "
            "\"BarInsetY\" 8 \"BarWidth\" 80 \"BarHeight\" inf \"BarChunkWidth\" 10 \"BarChunkGap\" 2\n");
  // Each chunk is as tall as the conversion of the infinite bottom edge gives.
  Frame(50.0f);
  EXPECT_EQ(Rects(), (std::vector<Rect>{{8, 8, 18, INT_MAX, kLit},
                                        {20, 8, 30, INT_MAX, kLit},
                                        {32, 8, 42, INT_MAX, kLit},
                                        {44, 8, 54, INT_MAX, kDim},
                                        {56, 8, 66, INT_MAX, kDim},
                                        {68, 8, 78, INT_MAX, kDim}}));
}

// 4000 chunks, low at 1000 lit or fewer: the sprint's drain (0.1875 a tick, networked in steps of
// 100/1023) leaves the upper three quarters on tick 401.
TEST_F(HudSuitPower, SprintDrainAnnouncesTheLowQuarterOnTheTickItIsReached) {
  // 2000 / (0.25 + 0.25) gives 4000 chunks, enough to tell two neighbouring ticks of the drain
  // apart; the game's 6 chunks would change only every 16 power or so.
  Start({{"scripts/HudLayout.res",
          R"(l { HudSuitPower { "BarWidth" "2000" "BarChunkWidth" "0.25" "BarChunkGap" "0.25" } })"}});
  // The power has to come from the server here, in its networked steps, and not from values
  // written into the client's player.
  host.HoldSnapshots(false);
  Console("sv_cheats 1; give item_suit; +forward; +speed");
  Tick(401);
  // The ticks count from 0, so the last of 401 is tick 400. The power passes 25 after 75 / 0.1875
  // = 400 ticks of drain. 25 lies at 255.75 steps and arrives as 256, still 1001 chunks; one drain
  // less is 24.8125, which arrives as 254.
  ASSERT_EQ(Trace()["tick"].AsInt(), 400);
  EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), 25.0244389f);  // 100 x 256/1023: 1001 lit
  EXPECT_EQ(LowPower(), 0);
  EXPECT_TRUE(LowSequences().empty());
  const auto lit = [](const std::vector<Rect>& rects) {
    // This layout file stands in for the game's and names no colour, so the lit chunks have the
    // built-in alpha of 255 and kLit would match none.
    return std::count_if(rects.begin(), rects.end(), [](const Rect& r) { return r.color.a() == 255; });
  };
  EXPECT_EQ(Rects().size(), 4000u);
  EXPECT_EQ(lit(Rects()), 1001);
  Tick();
  EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), 24.8289337f);  // 100 x 254/1023: 993 lit
  EXPECT_EQ(LowPower(), 1);
  EXPECT_EQ(LowSequences(), std::vector<std::string>{"SuitAuxPowerDecreasedBelow25"});
  EXPECT_EQ(Rects().size(), 4000u);
  EXPECT_EQ(lit(Rects()), 993);
}

// The paint works with the shown power whatever it is: -0.01 x 6 + 0.5 is cut to 0 lit chunks,
// which is low. The flag goes from -1 to 1, so this is announced as well.
TEST_F(HudSuitPower, PaintBeforeThePowerIsTakenCountsAsLow) {
  Start();
  Frame(-1.0f);  // equal to the shown -1, so the think takes nothing
  EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), -1.0f);
  EXPECT_EQ(Rects(), Bar(6, 0, 10, 2));
  EXPECT_EQ(LowSequences(), std::vector<std::string>{"SuitAuxPowerDecreasedBelow25"});
  EXPECT_EQ(LowPower(), 1);
}

// Full power leaves the flag alone only while no device is shown. The power changed from 20 to
// 100, so the think counts the device before the paint, and the paint then clears the flag and
// announces it.
TEST_F(HudSuitPower, FullPowerAnnouncesWhenADeviceIsActive) {
  Start();
  Frame(20.0f);
  ASSERT_EQ(LowPower(), 1);
  Frame(100.0f, 1);
  EXPECT_EQ(LowSequences(), std::vector<std::string>{"SuitAuxPowerIncreasedAbove25"});
  EXPECT_EQ(LowPower(), 0);
}

TEST_F(HudSuitPower, ThinkAnnouncesFullPowerAndTheDeviceCount) {
  Start();
  Tick();
  EXPECT_EQ(Sequences("Suit"), std::vector<std::string>{"SuitAuxPowerMax"});
  // Takes the shown power back to -1, so that the next think acts on any power and the table
  // starts from a known state.
  gHUD.ResetHud();
  // The think acts when the power differs from the shown one. It announces full power on reaching
  // it and the loss of it on leaving it, so 40 after 50 says nothing about the power. Then it
  // counts the device bits, 7 being three devices, and announces a count that changed. The cases
  // build on each other.
  struct Case {
    float power;
    int devices;
    std::vector<std::string> sequences;
    int shownDevices;
  } cases[] = {
      {50.0f, 0, {"SuitAuxPowerNotMax"}, 0},  // the first think after the reset
      {40.0f, 1, {"SuitAuxPowerOneItemActive"}, 1},
      {40.0f, 3, {}, 1},  // the power did not change: no recount
      {30.0f, 3, {"SuitAuxPowerTwoItemsActive"}, 2},
      {100.0f, 7, {"SuitAuxPowerMax", "SuitAuxPowerThreeItemsActive"}, 3},
      {99.0f, 0, {"SuitAuxPowerNotMax", "SuitAuxPowerNoItemsActive"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "power " << c.power << ", devices " << c.devices);
    Frame(c.power, c.devices);
    std::vector<std::string> thinks = Sequences("Suit");
    // The paint's announces of the low quarter also contain "Suit"; they are taken out to leave
    // those of the think.
    std::erase_if(thinks, [](const std::string& name) { return name.find("25") != std::string::npos; });
    EXPECT_EQ(thinks, c.sequences) << c.power << " " << c.devices;
    EXPECT_EQ(Trace()["client.hud.suitShownDevices"].AsInt(), c.shownDevices) << c.power << " " << c.devices;
    EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), c.power);
  }
}

TEST_F(HudSuitPower, DimChunksTakeTheLowEightBitsOfTheDisabledAlpha) {
  Start(
      {{"scripts/HudLayout.res",
        R"("Resource/HudLayout.res" { HudSuitPower { "AuxPowerColor" "255 220 0 220" "AuxPowerDisabledAlpha" "300" } })"}});
  Frame(50.0f);
  // 300 is 256 + 44, so the dim chunks get an alpha of 44 and are not held at 255. The lit chunks
  // keep the alpha of the colour.
  EXPECT_EQ(Rects(), Bar(6, 3, 10, 2, Color(255, 220, 0, 44)));
}

TEST_F(HudSuitPower, DeviceLinesStandUnderEachOtherWithLocalisedOrBuiltInText) {
  // The file gives a text for the breather alone, so the flashlight and the sprint fall back to
  // the built-in ones. The printed length follows the text in use: AIR is 3 where OXYGEN is 6.
  Start({{"resource/game_english.txt", R"("lang" { "Tokens" { "Hud_OXYGEN" "AIR" } })"}});
  Frame(50.0f, 4 | 1);
  const std::vector<std::string> breatherAndSprint = {"pos 8,20", "pos 8,40", "print AIR/3", "pos 8,50",
                                                      "print SPRINT/6"};
  EXPECT_EQ(TextCalls(), breatherAndSprint);
  // While the shown count is not 0 the lines follow the bits at each paint: breather,
  // flashlight, sprint, top to bottom.
  Frame(50.0f, 4 | 2 | 1);
  const std::vector<std::string> allThree = {
      "pos 8,20", "pos 8,40", "print AIR/3", "pos 8,50", "print FLASHLIGHT/10", "pos 8,60", "print SPRINT/6"};
  // Three lines, although the shown count is still 2 because the power stayed at 50. The count
  // only decides whether lines are drawn, not how many.
  EXPECT_EQ(TextCalls(), allThree);
  const std::vector<SurfaceCall> fonts = CallsOf(SurfaceCall::SET_TEXT_FONT);
  // The font is set once for the title and the lines together.
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].font, vgui::GetSchemeFont("Default"));
  EXPECT_EQ(CallsOf(SurfaceCall::SET_TEXT_COLOR).at(0).color, kLit);
}

TEST_F(HudSuitPower, NoTitleAndNoLinesWithoutAShownDevice) {
  Start();
  SetVar(Suit(), "text_xpos", "100");
  SetVar(Suit(), "text_ypos", "100");
  Frame(50.0f);
  // The position of the title is set even when no text follows it, so one position and no print is
  // what an empty text part looks like.
  EXPECT_EQ(TextCalls(), std::vector<std::string>{"pos 100,100"});
  // A device that becomes active while the power stays takes no line: the count is not redone.
  Frame(50.0f, 4);
  EXPECT_EQ(TextCalls(), std::vector<std::string>{"pos 100,100"});
  EXPECT_EQ(Trace()["client.hud.suitShownDevices"].AsInt(), 0);
}

// Without a player the think takes nothing, so the shown power stays at the last 50 and is not
// cleared.
TEST_F(HudSuitPower, NothingWithoutALocalPlayer) {
  Start();
  Frame(50.0f);
  Player().Release();
  Tick();
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(Suit().NeedsDrawing());
  EXPECT_EQ(Trace()["client.hud.suitShownPower"].AsFloat(), 50.0f);
  // Calls the paint directly, past NeedsDrawing, to show that the painting itself also stops
  // without a player.
  Suit().DrawPanel();
  EXPECT_TRUE(Calls().empty());
}

// The think runs before the paint and takes the 50, so by then the shown power equals the player's
// and an alpha of 0 leaves nothing to draw. A difference between the two asks for a paint even
// with an invisible colour.
TEST_F(HudSuitPower, TransparentColourAndSteadyPowerSkipThePaint) {
  Start();
  SetVar(Suit(), "AuxPowerColor", "255 220 0 0");
  Frame(50.0f);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(Suit().NeedsDrawing());
  Player().m_HL2Local.m_flSuitPower = 40.0f;  // differs from the shown power until the think
  EXPECT_TRUE(Suit().NeedsDrawing());
}

}  // namespace
