// What the HUD reads: key-value text, the animation scripts, the layout and the localiser's
// resource files, and the engine interfaces it needs; with damaged and missing files.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>

#include "hud/clientmode_hlnormal.h"
#include "hud/hud.h"
#include "hud_fixture.h"
#include "tier1/scripttokenizer.h"
#include "vgui_localize.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads only the first of the four components, which is where a plain number is kept. The name has
// to be a variable the panel has, because the result of the lookup is dereferenced before anything
// is checked.
float FloatVar(vgui::Panel& panel, const char* name) {
  vgui::AnimationValue value;
  EXPECT_TRUE(panel.GetAnimationValue(*panel.FindAnimationVar(name), &value)) << name;
  return value.a;
}

TEST(ScriptTokenizer, SplitsWordsQuotedTextAndBracesAndCountsLines) {
  const char text[] = "event A // comment { }\n{ \"two words\" 0.5 }\n";
  CScriptTokenizer tokens(text, strlen(text));
  std::string word;
  std::vector<std::string> seen;
  // The word is filled for TOKEN_WORD alone, so the braces are written into the list by hand. An
  // error ends the test at once, with the tokenizer's reason.
  for (CScriptTokenizer::Kind kind; (kind = tokens.Next(&word)) != CScriptTokenizer::TOKEN_END;) {
    ASSERT_NE(kind, CScriptTokenizer::TOKEN_ERROR) << tokens.Error();
    seen.push_back(kind == CScriptTokenizer::TOKEN_WORD ? word : kind == CScriptTokenizer::TOKEN_OPEN ? "{" : "}");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"event", "A", "{", "two words", "0.5", "}"}));
  EXPECT_EQ(tokens.Line(), 3);
}

TEST(ScriptTokenizer, BadTokensAreErrorsWithAReason) {
  // The NUL case passes its length of 5. Built from the literal alone, the string would end at the
  // NUL and the tokenizer would never meet it.
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"\"open", "a quoted string is not closed"},
      {std::string(2000, 'x'), "a word is too long"},
      {"\"" + std::string(2000, 'x') + "\"", "a quoted string is too long"},
      {std::string("a \0 b", 5), "a NUL byte in the text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    CScriptTokenizer tokens(c.text.data(), c.text.size());
    std::string word;
    CScriptTokenizer::Kind kind;
    // Words before the bad token are skipped: "a \0 b" yields "a" first and fails on the next
    // call, while the other texts fail on the first.
    while ((kind = tokens.Next(&word)) == CScriptTokenizer::TOKEN_WORD) {
    }
    // Only the first 20 characters are printed, so a failure does not dump 2000 letters.
    EXPECT_EQ(kind, CScriptTokenizer::TOKEN_ERROR) << c.text.substr(0, 20);
    EXPECT_STREQ(tokens.Error(), c.reason);
  }
}

class HudScripts : public HudTest {};

// A null content stands for a file that is absent. The manifest only says which scripts to load,
// so without it one script is still read by its fixed name, and the game's sequences, HealthLow
// among them, are there.
TEST_F(HudScripts, MissingManifestFallsBackToTheDefaultScript) {
  StartWithFiles({{"scripts/hudanimations_manifest.txt", nullptr}});
  EXPECT_TRUE(Contains(host.TakeOutput(),
                       "hud animations: scripts/hudanimations_manifest.txt: cannot open the file; loading "
                       "scripts/HudAnimations.txt instead"));
  EXPECT_TRUE(Controller().HasSequence("HealthLow"));
}

// An empty script is no parse error, so it needs a warning of its own. Each case is a session from
// start to shutdown. The warning must come once at load whether the script was named by the
// manifest or was the fallback, and not at all when the script defines a sequence, even one with
// an empty body.
TEST_F(HudScripts, ScriptThatDefinesNoSequencesIsReportedOnce) {
  const std::string warning = "hud animations: scripts/HudAnimations.txt: the script defines no sequences\n";
  const struct {
    const char* name;
    const char* manifest;  // null: none, the default script is read instead
    const char* script;
    size_t warnings;
  } cases[] = {
      {"an empty file", "m { file scripts/HudAnimations.txt }", "", 1},
      {"comments and blank lines", "m { file scripts/HudAnimations.txt }", "// nothing here\n\n   \t\n", 1},
      {"the default script without a manifest", nullptr, "", 1},
      {"a script with a sequence", "m { file scripts/HudAnimations.txt }", "event HealthIncreasedAbove20 { }", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithFiles({{"scripts/hudanimations_manifest.txt", c.manifest}, {"scripts/HudAnimations.txt", c.script}});
    // TakeOutput also empties the collected output, so it is kept here for the count, and the call
    // after the tick sees only what the tick added.
    const std::string output = host.TakeOutput();
    EXPECT_EQ(Occurrences(output, warning), c.warnings) << output;
    EXPECT_EQ(Controller().HasSequence("HealthIncreasedAbove20"), c.warnings == 0);
    // The session goes on, starting none of its sequences and saying no more.
    Tick();
    // A sequence is listed only if the scripts define it. The last case lists
    // HealthIncreasedAbove20 although its body animates nothing, and the suit's sequences, which
    // no case defines, are missing from every list.
    EXPECT_EQ(Sequences(),
              c.warnings ? std::vector<std::string>{} : std::vector<std::string>{"HealthIncreasedAbove20"});
    EXPECT_EQ(host.TakeOutput().find("hud animations"), std::string::npos);
    // The host is shared by the turns of the loop, so the session is ended before the next turn
    // starts one with other files.
    host.Shutdown();
  }
}

// The manifest names a good script, one with an interpolator that does not exist, and one whose
// path leads out of the game directory. Each is judged alone: the second is dropped with its line
// number, the third is refused by its path, and the sequence of the first stays.
TEST_F(HudScripts, DamagedScriptIsLeftOutAndTheOthersLoad) {
  StartWithFiles({
      {"scripts/hudanimations_manifest.txt", "m { file scripts/a.txt file scripts/b.txt file ../x.txt }"},
      {"scripts/a.txt", "event First { Animate HudHealth alpha 1 Linear 0 0 }"},
      {"scripts/b.txt", "event Second { Animate HudHealth alpha 1 Spline 0 0 }"},
  });
  const std::string output = host.TakeOutput();
  EXPECT_TRUE(Contains(output, "hud animations: scripts/b.txt: line 1: Animate: unknown interpolator"));
  EXPECT_TRUE(Contains(output, "hud animations: refusing \"../x.txt\""));
  EXPECT_TRUE(Controller().HasSequence("First"));
  EXPECT_FALSE(Controller().HasSequence("Second"));
}

TEST_F(HudScripts, DamagedAnimationCommandsAreNamed) {
  StartQuiet();
  // Each pair is a script and a part of the message it must give. Several scripts break off one
  // step later than another, so that each expected token is missed in turn. The "nan" case differs
  // from the negative one: a NaN compares false with everything, so a test for less than 0 alone
  // would let it through.
  const char* cases[][2] = {
      {"event", "expected the event's name"},
      {"event E Animate", "expected \"{\""},
      {"event E { Wiggle }", "unknown command"},
      {"event E { Animate HudHealth alpha }", "Animate: expected a value"},
      {"event E { Animate HudHealth alpha 1 Linear 0", "Animate: expected a duration"},
      {"event E { Animate HudHealth alpha x Linear 0 1 }", "the value is not one to four numbers"},
      {"event E { Animate HudHealth alpha \"1 2 3 4 5\" Linear 0 1 }", "the value is not one to four numbers"},
      {"event E { Animate HudHealth alpha 1 Linear -1 1 }", "a time is not a number of 0 or more seconds"},
      {"event E { Animate HudHealth alpha 1 Linear 0 nan }", "a time is not a number of 0 or more seconds"},
      {"event E { Animate HudHealth alpha 1 Linear 0 1", "an event is not closed"},
      {"something", "expected \"event\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    m_GameDir->Write("scripts/bad.txt", c[0]);
    // Drops what earlier turns and the start printed, so that the message found below belongs to
    // this load.
    host.TakeOutput();
    EXPECT_FALSE(Controller().LoadScriptFile("scripts/bad.txt")) << c[0];
    const std::string output = host.TakeOutput();
    EXPECT_TRUE(Contains(output, c[1])) << c[0] << ": " << output;
    // An event is taken whole or not at all. In the unclosed case the Animate command itself is
    // complete, and E must still not exist.
    EXPECT_FALSE(Controller().HasSequence("E"));
  }
}

TEST_F(HudScripts, UnknownSequenceStartsNothing) {
  StartQuiet();
  Tick();
  // The refusal leaves the running animations as they were, and the tick that follows shows no
  // trace of the name either.
  EXPECT_FALSE(Controller().StartSequence("NoSuchSequence"));
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);  // the health display's first fade
  Tick();
  EXPECT_TRUE(Sequences().empty());
}

// "Two" queues alpha to 10 over the first second and alpha to 20 over the next. AnimateVariable
// takes out one animation of the same variable and adds its own, so the count stays at 2: the new
// one to 50 in 0.4 s, and the waiting one to 20.
TEST_F(HudScripts, AnimateVariableReplacesOnlyTheFirstAnimationOfTheVariable) {
  StartWithFiles({{"scripts/HudAnimations.txt",
                   "event Two { Animate HudHealth alpha 10 Linear 0 1  Animate HudHealth alpha 20 Linear 1 1 }"}});
  Tick();
  // The first tick leaves a fade of the health display running, which would spoil the counts
  // below.
  Controller().RemoveAllAnimations();
  ASSERT_TRUE(Controller().StartSequence("Two"));
  EXPECT_EQ(Controller().ActiveAnimationCount(), 2);
  // The running one of the sequence goes; the one that waits for its start stays.
  const float now = Controller().GetCurrentTime();
  EXPECT_TRUE(Controller().AnimateVariable(&Health(), "alpha", 50.0f, 0.0f, 0.4f, 0, 0.0f));
  EXPECT_EQ(Controller().ActiveAnimationCount(), 2);
  Controller().UpdateAnimations(now + 0.5f);
  EXPECT_EQ(Health().GetAlpha(), 50.0f);
  Controller().UpdateAnimations(now + 1.5f);
  // The waiting animation takes its start value when it begins, so it leaves from 50 and not from
  // the alpha at the time it was queued. Halfway through its second it stands at 50 + (20 - 50) x
  // 0.5 = 35. The expected value is built from the same differences of absolute times, because
  // EXPECT_EQ compares floats exactly and the rounding has to match.
  EXPECT_EQ(Health().GetAlpha(),
            50.0f + (20.0f - 50.0f) * ((now + 1.5f - (now + 1.0f)) / ((now + 1.0f + 1.0f) - (now + 1.0f))));
  EXPECT_FALSE(Controller().AnimateVariable(&Health(), "no_such_variable", 1.0f, 0.0f, 0.4f, 0, 0.0f));
}

// Sequence names match without regard to case, so the second start is the same sequence again. It
// replaces the running animation instead of adding one, which leaves a count of 1.
TEST_F(HudScripts, SequencesAnimateColoursAndRestartInPlace) {
  StartWithFiles({{"scripts/HudAnimations.txt", "event Red { Animate HudHealth FgColor \"255 0 0 128\" Linear 0 1 }"}});
  Tick();
  Controller().RemoveAllAnimations();
  ASSERT_TRUE(Controller().StartSequence("red"));
  ASSERT_TRUE(Controller().StartSequence("Red"));
  EXPECT_EQ(Controller().ActiveAnimationCount(), 1);
  // Jumps to the end values, so the colour can be checked without running a second of ticks.
  Controller().RunAllAnimationsToCompletion();
  Color color;
  vgui::AnimationValue value;
  // A colour travels as four floats, red, green, blue and alpha in a to d, where a plain number
  // uses a alone.
  ASSERT_TRUE(Health().GetAnimationValue(*Health().FindAnimationVar("FgColor"), &value));
  EXPECT_EQ(value.a, 255.0f);
  EXPECT_EQ(value.b, 0.0f);
  EXPECT_EQ(value.c, 0.0f);
  EXPECT_EQ(value.d, 128.0f);
}

// The panel is deleted while its animation is still queued. The update has to notice that the
// panel is gone and drop the entry; writing alpha through the old pointer would touch freed
// memory.
TEST_F(HudScripts, AnimationOfADestroyedPanelIsDropped) {
  StartQuiet();
  auto* panel = new vgui::Panel(g_pClientMode->GetViewport(), "Passing");
  panel->ApplyAnimationVarDefaults();
  Controller().RemoveAllAnimations();
  ASSERT_TRUE(Controller().AnimateVariable(panel, "alpha", 0.0f, 0.0f, 1.0f, 0, 0.0f));
  delete panel;
  Controller().UpdateAnimations(0.5f);
  EXPECT_EQ(Controller().ActiveAnimationCount(), 0);
}

// A value that does not read costs only itself: BarWidth keeps its 80, while BarChunkWidth and
// xpos of the same section are taken. An empty font name counts as unreadable too.
TEST_F(HudScripts, LayoutGivesThePanelVariablesTheirValues) {
  StartWithFiles({{"scripts/HudLayout.res",
                   R"(layout { HudSuitPower { "BarChunkWidth" "8" "BarWidth" "wide" "xpos" "12" "TextFont" "" }
                               Unknown { "a" "1" } })"}});
  const std::string output = host.TakeOutput();
  EXPECT_TRUE(
      Contains(output, "scripts/HudLayout.res: HudSuitPower: \"BarWidth\" \"wide\" does not read; the old value stays"))
      << output;
  EXPECT_TRUE(Contains(output, "\"TextFont\" \"\" does not read"));
  EXPECT_EQ(FloatVar(Suit(), "BarChunkWidth"), 8.0f);
  EXPECT_EQ(FloatVar(Suit(), "BarWidth"), 80.0f);
  int x, y;
  // xpos moves the panel itself, so it is read back as the panel's position.
  Suit().GetPos(&x, &y);
  EXPECT_EQ(x, 12);
}

// The second layout breaks off before its closing braces, after a readable BarWidth of 20. The
// width must still be 80, so nothing of a damaged file may be applied, not even the part before
// the damage.
TEST_F(HudScripts, MissingOrDamagedLayoutKeepsTheDefaults) {
  const char* const layouts[] = {nullptr, "layout { HudSuitPower { \"BarWidth\" \"20\" "};
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout ? layout : "no layout file");
    StartWithFiles({{"scripts/HudLayout.res", layout}});
    const std::string output = host.TakeOutput();
    EXPECT_TRUE(Contains(output, "hud layout: scripts/HudLayout.res")) << output;
    EXPECT_TRUE(Contains(output, "the HUD keeps its defaults")) << output;
    EXPECT_EQ(FloatVar(Suit(), "BarWidth"), 80.0f);
    vgui::AnimationValue color;
    ASSERT_TRUE(Suit().GetAnimationValue(*Suit().FindAnimationVar("AuxPowerColor"), &color));
    // The built-in colour is opaque; the game's layout gives an alpha of 220, so 255 shows that no
    // layout was applied.
    EXPECT_EQ(color.d, 255.0f);
    host.Shutdown();
  }
}

// Keys are found with or without the leading "#" and in either case. The two bytes C3 A9 are UTF-8
// and must become the one wide character of the accented e. The damaged file breaks off after
// naming Hud_OXYGEN, and the text loaded earlier for that key has to survive it.
TEST_F(HudScripts, LocaliserReadsTokensAndKeepsThemWhenAFileIsDamaged) {
  StartWithFiles({{"resource/extra.txt", "lang { Tokens { \"Hud_Extra\" \"caf\xC3\xA9\" } }"},
                  {"resource/damaged.txt", "lang { Tokens { \"Hud_OXYGEN\" "}});
  CVGuiLocalize& localize = EngineLocalize();
  ASSERT_NE(localize.Find("#Hud_OXYGEN"), nullptr);
  EXPECT_EQ(std::wstring(localize.Find("#hud_oxygen")), L"OXYGEN");
  EXPECT_EQ(localize.Find("#Hud_Unknown"), nullptr);
  EXPECT_TRUE(localize.AddFile("resource/extra.txt"));
  EXPECT_EQ(std::wstring(localize.Find("Hud_Extra")), L"caf\u00e9");
  host.TakeOutput();
  EXPECT_FALSE(localize.AddFile("resource/damaged.txt"));
  // Refused for its path, which leads out of the game directory; the message differs from that of
  // a file that was read and found damaged.
  EXPECT_FALSE(localize.AddFile("../outside.txt"));
  const std::string output = host.TakeOutput();
  EXPECT_TRUE(Contains(output, "localize: resource/damaged.txt: line 1:")) << output;
  EXPECT_TRUE(Contains(output, "localize: refusing \"../outside.txt\""));
  EXPECT_EQ(std::wstring(localize.Find("#Hud_OXYGEN")), L"OXYGEN");
}

TEST_F(HudScripts, MissingResourceFileLeavesTheBuiltInTexts) {
  StartWithFiles({{"scripts/HudAnimations.txt", kQuietAnimations}, {"resource/game_english.txt", nullptr}});
  EXPECT_TRUE(Contains(host.TakeOutput(), "localize: resource/game_english.txt: cannot open the file"));
  // With the health display off, the suit display is the only one left to print text.
  Health().SetActive(false);
  Player().m_HL2Local.m_flSuitPower = 50.0f;
  // Bit 4 is the breather, whose line reads OXYGEN. One active device gives one printed line, and
  // its length of 6 leaves out the terminator.
  Player().m_HL2Local.m_bitsActiveDevices = 4;
  Tick();
  const std::vector<SurfaceCall> printed = CallsOf(SurfaceCall::PRINT_TEXT);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(Text(printed[0]), L"OXYGEN");
  EXPECT_EQ(printed[0].textLen, 6);
}

// The two interfaces are withheld in turn, each from a host of its own, so each is shown to be
// required by itself. The start must fail and name the missing one.
TEST(HudInterfaces, MissingSurfaceOrLocaliserStopsTheClient) {
  for (const char* version : {"VGUI_Surface030", "VGUI_Localize005"}) {
    SCOPED_TRACE(version);
    CEngineHost host;
    EngineOptions options = InProcessClientOptions();
    options.withheldInterfaces = {version};
    EXPECT_FALSE(host.Start(options)) << version;
    EXPECT_TRUE(Contains(host.TakeOutput(), std::string("client: missing engine interface \"") + version + "\""));
  }
}

TEST(HudInterfaces, TheRealClientModuleDrawsTheHud) {
  CEngineHost host;
  ASSERT_TRUE(host.Start(DefaultEngineOptions()));
  // Gives both displays the time to fade out before the last frame is looked at.
  host.RunTicks(30);
  const Json trace = Json::Parse(host.LastTraceLine());
  EXPECT_EQ(trace["client.hud.healthAlpha"].AsFloat(), 0.0f);
  EXPECT_EQ(trace["client.hud.healthNumber"].AsInt(), 100);
  EXPECT_EQ(trace["client.hud.suitShownPower"].AsFloat(), 100.0f);
  EXPECT_EQ(trace["client.hud.suitLowPower"].AsInt(), -1);
  EXPECT_EQ(trace["client.hud.suitShownDevices"].AsInt(), 0);
  // The health display, faded out at full health, paints its number alone; the suit display,
  // at full power and faded out by "SuitAuxPowerMax", is not painted.
  std::vector<std::string> drawn;
  // Every call of the last frame becomes a string, so that one comparison covers the values, their
  // order and the absence of other calls.
  for (const SurfaceCall& call : EngineSurface().Calls()) {
    switch (call.kind) {
      case SurfaceCall::ALPHA_MULTIPLIER:
        drawn.push_back("alpha " + std::to_string(call.alpha));
        break;
      case SurfaceCall::SET_TEXT_FONT:
        drawn.push_back(call.font != vgui::INVALID_FONT ? "font" : "no font");
        break;
      case SurfaceCall::SET_TEXT_COLOR:
        drawn.push_back("text colour " + std::to_string(call.color.r()) + " " + std::to_string(call.color.g()) + " " +
                        std::to_string(call.color.b()) + " " + std::to_string(call.color.a()));
        break;
      case SurfaceCall::SET_TEXT_POS:
        drawn.push_back("text pos " + std::to_string(call.x0) + "," + std::to_string(call.y0));
        break;
      case SurfaceCall::PRINT_TEXT:
        // The text is copied up to its terminator and the length passed with it is written beside
        // it, so a length that disagrees with the text would show. Narrowing each character is
        // enough for digits.
        drawn.push_back("print " + std::string(call.text, call.text + wcslen(call.text)) + "/" +
                        std::to_string(call.textLen));
        break;
      default:
        // A kind that is not expected still enters the list and makes the comparison fail.
        drawn.push_back("other " + std::to_string(call.kind));
    }
  }
  // The last call sets the alpha multiplier back to 1 after the health display was painted at 0;
  // what is drawn next would otherwise be invisible too.
  EXPECT_EQ(drawn, (std::vector<std::string>{"alpha 0.000000", "font", "text colour 255 220 0 255", "text pos 50,2",
                                             "print 100/3", "alpha 1.000000"}));
}

}  // namespace
