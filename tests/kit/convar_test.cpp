// Console variables: parsing, bounds, refusal, and the registry joining the two modules' objects.
#include "tier1/convar.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "icvar.h"
#include "tier0/dbg.h"

namespace {

std::string g_spew;
bool CaptureSpew(SpewType_t, const char* text) {
  g_spew += text;
  return false;
}

// Installs the hook for one scope and puts the previous one back on destruction, even when an
// assertion leaves the test early.
struct SpewCapture {
  SpewCapture() : old(SpewOutputFunc(CaptureSpew)) { g_spew.clear(); }
  ~SpewCapture() { SpewOutputFunc(old); }
  SpewOutputFunc_t old;
};

TEST(ConVar, SetFromTextClampsAndTruncates) {
  ConVar bounded("test_bounded", "1", 0, "a 0..1 variable", true, 0.0f, true, 1.0f);
  ConVar free("test_free", "10", 0, "an unbounded variable");
  struct Case {
    ConVar* var;
    const char* text;
    float value;
    int integer;
  } cases[] = {
      {&bounded, "0.5", 0.5f, 0},         {&bounded, "5", 1.0f, 1},
      {&bounded, "-1", 0.0f, 0},          {&bounded, " 1 ", 1.0f, 1},
      {&free, "-2.75", -2.75f, -2},       {&free, "0.05", 0.05f, 0},
      {&free, "3e38", 3e38f, 2147483647}, {&free, "-3e38", -3e38f, -2147483647 - 1},
  };
  // Values are clamped to the bounds first ("5" becomes 1). The integer drops the fraction towards
  // zero, so -2.75 gives -2, and saturates at the int limits for 3e38 and -3e38.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(c.var->SetValue(c.text)) << c.text;
    EXPECT_EQ(c.var->GetFloat(), c.value) << c.text;
    EXPECT_EQ(c.var->GetInt(), c.integer) << c.text;
  }
  // The text has to follow the clamped value, not repeat what was typed.
  bounded.SetValue("5");
  EXPECT_STREQ(bounded.GetString(), "1");
}

TEST(ConVar, RefusesTextThatIsNotAFiniteNumber) {
  ConVar var("test_refuse", "0.25", 0, "");
  SpewCapture capture;
  // Trailing characters, a second number, blank text and overflow are all refused, while the " 1 "
  // of the previous test shows that spaces around a number are fine.
  for (const char* text : {"abc", "5x", "nan", "inf", "-inf", "1e999", "", "  ", "1 2"}) {
    g_spew.clear();
    EXPECT_FALSE(var.SetValue(text)) << text;
    EXPECT_EQ(var.GetFloat(), 0.25f) << text;
    EXPECT_STREQ(var.GetString(), "0.25") << text;
    EXPECT_NE(g_spew.find("test_refuse"), std::string::npos) << text;
  }
}

TEST(ConVar, SameNameInOneProcessSharesOneValue) {
  ConVar first("test_joined", "1", 0, "");
  {
    ConVar second("test_joined", "7", 0, "");
    EXPECT_EQ(second.GetInt(), 1);  // the parent's value, not its own default
    second.SetValue("3");
    EXPECT_EQ(first.GetInt(), 3);
  }
  // The value set through the second object outlives that object.
  EXPECT_EQ(first.GetInt(), 3);
}

TEST(ConVar, RemainingRegistrationTakesOverWhenTheParentGoes) {
  // The parent is on the heap so that it can go before the child; as two locals they would be
  // destroyed in the reverse order.
  auto* parent = new ConVar("test_handover", "2", 0, "");
  ConVar child("test_handover", "2", 0, "");
  child.SetValue("9.5");
  delete parent;
  EXPECT_EQ(VStdLib_GetICVar()->FindVar("test_handover"), &child);
  EXPECT_EQ(child.GetFloat(), 9.5f);
  EXPECT_STREQ(child.GetString(), "9.5");
}

class ModuleConVars : public EngineTest {};

TEST_F(ModuleConVars, RegistryJoinsTheModulesVariables) {
  StartEngine();
  // There is room for four where two are expected, so an extra registration would show in the
  // count.
  ConCommandBase* regs[4] = {};
  ASSERT_EQ(VStdLib_GetICVar()->FindAll("sv_suppress_viewpunch", regs, 4), 2);
  auto* server = static_cast<ConVar*>(regs[0]);
  auto* client = static_cast<ConVar*>(regs[1]);
  // Each object is written once and read through the other, so the test holds whichever module
  // registered first.
  server->SetValue("1");
  EXPECT_EQ(client->GetInt(), 1);
  client->SetValue("0");
  EXPECT_EQ(server->GetInt(), 0);
  Console("sv_suppress_viewpunch 1");
  EXPECT_EQ(client->GetInt(), 1);
  EXPECT_EQ(server->GetInt(), 1);
}

// Whichever module unloads first, the other's object keeps the value and reads no freed memory.
TEST(ModuleUnload, EitherOrderKeepsTheValue) {
  for (bool serverFirst : {true, false}) {
    SCOPED_TRACE(serverFirst ? "server unloaded first" : "client unloaded first");
    // RTLD_LOCAL keeps each module's symbols out of the other's lookup, so the two stay separate
    // and can meet only through the registry.
    void* server = dlopen("./server.so", RTLD_NOW | RTLD_LOCAL);
    void* client = dlopen("./client.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(server && client) << dlerror();
    VStdLib_GetICVar()->FindVar("sv_suppress_viewpunch")->SetValue("1");
    // Closing the last handle unloads the module and destroys its variable, so the registry must
    // be asked again instead of keeping an earlier pointer.
    dlclose(serverFirst ? server : client);
    ConVar* remaining = VStdLib_GetICVar()->FindVar("sv_suppress_viewpunch");
    ASSERT_NE(remaining, nullptr);
    EXPECT_EQ(remaining->GetInt(), 1);
    EXPECT_STREQ(remaining->GetString(), "1");
    dlclose(serverFirst ? client : server);
    // With both modules gone no registration is left under the name, which also gives the second
    // pass a fresh start.
    EXPECT_EQ(VStdLib_GetICVar()->FindVar("sv_suppress_viewpunch"), nullptr);
  }
}

}  // namespace
