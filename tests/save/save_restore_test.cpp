// Saving and loading the player's game through the engine's console, with the server's code
// in-process so that every saved field can be read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "eiface.h"
#include "engine_fixture.h"
#include "hl2_player.h"
#include "save_gamedir.h"
#include "savefile.h"
#include "tier1/bitbuf.h"

namespace {

uint32_t Bits(float value) {
  uint32_t bits;
  memcpy(&bits, &value, sizeof(bits));
  return bits;
}

// Every saved field of the player, floats as bit patterns, so a comparison is exact.
std::vector<std::pair<std::string, uint32_t>> SavedFields(CHL2_Player& p) {
  std::vector<std::pair<std::string, uint32_t>> fields = {
      {"effects", p.GetEffects()},
      {"health", p.GetHealth()},
      {"tickBase", p.m_nTickBase},
      {"maxspeed", Bits(p.m_flMaxspeed)},
      {"flashlightDisabled", p.m_bFlashlightDisabled},
      {"suitPowerLoad", Bits(p.m_flSuitPowerLoad)},
      {"timeAllSuitDevicesOff", Bits(p.m_flTimeAllSuitDevicesOff)},
      {"sprinting", p.m_fIsSprinting.Get()},
      {"autoSprinting", p.m_bIsAutoSprinting},
      {"speedButtonHeld", p.m_bSpeedButtonHeld},
      {"underwater", p.m_bPlayerUnderwater},
      {"drainScale", Bits(p.m_flFlashlightPowerDrainScale)},
      {"admireGlovesAnimTime", Bits(p.m_flAdmireGlovesAnimTime)},
      {"wearingSuit", p.m_Local.m_bWearingSuit.Get()},
      {"suitPower", Bits(p.m_HL2Local.m_flSuitPower)},
      {"activeDevices", p.m_HL2Local.m_bitsActiveDevices.Get()},
      {"flashBattery", Bits(p.m_HL2Local.m_flFlashBattery)},
      {"displayReticle", p.m_HL2Local.m_bDisplayReticle.Get()},
  };
  const std::pair<const char*, Vector> vectors[] = {
      {"origin", p.GetAbsOrigin()},
      {"velocity", p.GetLocalVelocity()},
      {"absVelocity", p.m_vecAbsVelocity},
      {"punchAngle", p.m_Local.m_vecPunchAngle},
      {"punchAngleVel", p.m_Local.m_vecPunchAngleVel},
  };
  for (const auto& [name, v] : vectors) {
    for (int i = 0; i < 3; ++i) fields.emplace_back(std::string(name) + "[" + std::to_string(i) + "]", Bits(v[i]));
  }
  return fields;
}

class SaveRestore : public EngineTest {
 protected:
  void SetUp() override {
    gameDir = MakeGameDir("save_server");
    StartEngine(WithGameDir(InProcessServerOptions(), gameDir));
    Tick();
    player = dynamic_cast<CHL2_Player*>(UTIL_GetLocalPlayer());
    ASSERT_NE(player, nullptr);
  }

  // Suit on with a sprint running, the light lit for one drained tick, then forbidden (which
  // leaves it lit), hurt, moved and punched.
  void MakeSavedState() {
    Console("give item_suit");
    Console("+speed");
    Tick();
    Console("impulse 100");
    Tick(2);
    player->AllowFlashlight(false);
    player->SetHealth(87);
    player->SetAbsOrigin(Vector(12.5f, -40.25f, 64.0f));
    player->SetLocalVelocity(Vector(3.0f, -0.1f, 0.0f));
    player->GetAbsVelocity();
    player->m_Local.m_vecPunchAngle = QAngle(0.3f, -1.7f, 0.0f);
    player->m_flFlashlightPowerDrainScale = 0.25f;
  }

  // Everything else: sprint released, light off and allowed, health and position changed.
  void ChangeState() {
    Console("-speed");
    Console("impulse 100");
    Tick(3);
    player->AllowFlashlight(true);
    player->SetHealth(50);
    player->SetAbsOrigin(Vector(0.0f, 0.0f, 0.0f));
    player->m_Local.m_vecPunchAngle = QAngle(0.0f, 0.0f, 0.0f);
  }

  std::string SavePath(const std::string& name) const { return gameDir + "/save/" + name + ".sav"; }

  // The report of the server's trace keys, which a refused load must leave as it was.
  std::string Report() {
    host.TakeOutput();
    Console("report server");
    return host.TakeOutput();
  }

  std::string gameDir;
  CHL2_Player* player = nullptr;
};

TEST_F(SaveRestore, LoadRestoresEverySavedFieldToTheBit) {
  MakeSavedState();
  const auto saved = SavedFields(*player);
  EXPECT_EQ(player->GetEffects() & EF_DIMLIGHT, EF_DIMLIGHT);
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery, 99.99998474121094f);
  EXPECT_TRUE(player->IsSprinting());
  host.TakeOutput();
  Console("save slot1");
  EXPECT_NE(host.TakeOutput().find("Saved " + SavePath("slot1")), std::string::npos);

  ChangeState();
  ASSERT_NE(SavedFields(*player), saved);
  const long notifications = player->NetworkChangeCount();
  Console("load slot1");
  EXPECT_NE(host.TakeOutput().find("Loaded " + SavePath("slot1")), std::string::npos);
  EXPECT_EQ(SavedFields(*player), saved);
  EXPECT_EQ(player->GetEffects(), EF_DIMLIGHT);
  EXPECT_EQ(player->m_HL2Local.m_flFlashBattery, 99.99998474121094f);
  EXPECT_TRUE(player->m_bFlashlightDisabled);
  EXPECT_TRUE(player->IsSuitEquipped());
  EXPECT_TRUE(player->IsSprinting());
  EXPECT_EQ(player->m_HL2Local.m_bitsActiveDevices, 1);
  EXPECT_EQ(player->GetHealth(), 87);
  // The restored fields are written without their notifications; the entity hears of it once.
  EXPECT_EQ(player->NetworkChangeCount(), notifications + 1);

  // Loading what is already there changes nothing and tells nobody.
  Console("load slot1");
  EXPECT_EQ(player->NetworkChangeCount(), notifications + 1);

  // The restored button state ends the held sprint on the next command, as the release would.
  Tick();
  EXPECT_FALSE(player->IsSprinting());
}

TEST_F(SaveRestore, ASaveReplacesTheOldFileWhole) {
  MakeSavedState();
  Console("save slot1");
  ChangeState();
  const auto changed = SavedFields(*player);
  Console("save slot1.sav");
  EXPECT_FALSE(std::filesystem::exists(SavePath("slot1") + ".tmp"));
  MakeSavedState();
  Console("load slot1");
  EXPECT_EQ(SavedFields(*player), changed);

  // A save that cannot be written keeps the old file.
  const std::vector<unsigned char> kept = ReadBytes(SavePath("slot1"));
  std::filesystem::create_directory(SavePath("slot1") + ".tmp");
  host.TakeOutput();
  Console("save slot1");
  EXPECT_NE(host.TakeOutput().find("save: can't write " + SavePath("slot1")), std::string::npos);
  EXPECT_EQ(ReadBytes(SavePath("slot1")), kept);
}

TEST_F(SaveRestore, ABadNameOrFileIsRefusedAndNothingChanges) {
  MakeSavedState();
  Console("save good");
  const std::vector<unsigned char> good = ReadBytes(SavePath("good"));
  ASSERT_GT(good.size(), kSaveHeaderBytes);
  ChangeState();

  // The file with its data replaced and a header that fits the new data.
  auto reheadered = [&](std::vector<unsigned char> data) {
    unsigned char header[kSaveHeaderBytes];
    WriteSaveHeader(header, data.data(), data.size());
    data.insert(data.begin(), header, header + kSaveHeaderBytes);
    return data;
  };
  std::vector<unsigned char> data(good.begin() + kSaveHeaderBytes, good.end());
  std::vector<unsigned char> renamed = data;
  const char* health = "m_iHealth";
  auto at = std::search(renamed.begin(), renamed.end(), health, health + strlen(health));
  ASSERT_NE(at, renamed.end());
  at[2] = 'X';
  std::vector<unsigned char> badBool = data;  // the last field is a bool: m_bDisplayReticle
  if (!badBool.empty()) badBool.back() = 2;
  std::vector<unsigned char> longer = data;
  longer.push_back(0);
  // The good file with one change.
  auto edited = [&](size_t offset, unsigned char value) {
    std::vector<unsigned char> file = good;
    file[offset] = value;
    return file;
  };
  std::vector<unsigned char> trailing = good;
  trailing.push_back(0);

  const struct {
    const char* command;
    std::vector<unsigned char> file;  // written as save/bad.sav; empty: no file
    const char* message;
  } cases[] = {
      {"load ../good", {}, "refusing \"../good\": a saved game's name may not hold a path"},
      {"load save/good", {}, "refusing \"save/good\""},
      {"load a\\good", {}, "refusing \"a\\good\""},
      {"save ..", {}, "save: refusing \"..\""},
      {"load missing", {}, "missing.sav: no such saved game"},
      {"load bad", {good.begin(), good.begin() + 10}, "bad.sav is truncated: 10 bytes"},
      {"load bad", {good.begin(), good.end() - 3}, "bad.sav is truncated: it holds"},
      {"load bad", edited(0, 'X'), "bad.sav is not a saved game"},
      {"load bad", edited(4, 2), "bad.sav has version 2; this game reads version 1"},
      {"load bad", edited(kSaveHeaderBytes + 5, good[kSaveHeaderBytes + 5] ^ 0x10),
       "bad.sav is damaged: its checksum does not match its data"},
      {"load bad", trailing, "bad.sav has 1 bytes after its"},
      {"load bad", reheadered(renamed), "bad.sav does not fit this game"},
      {"load bad", reheadered(badBool), "bad.sav does not fit this game"},
      {"load bad", reheadered({data.begin(), data.end() - 1}), "bad.sav does not fit this game"},
      {"load bad", reheadered(longer), "bad.sav does not fit this game"},
  };

  const std::string before = Report();
  const auto fields = SavedFields(*player);
  const long notifications = player->NetworkChangeCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::filesystem::remove(SavePath("bad"));
    if (!c.file.empty()) WriteBytes(SavePath("bad"), c.file);
    host.TakeOutput();
    Console(c.command);
    const std::string output = host.TakeOutput();
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_EQ(Report(), before);
    EXPECT_EQ(SavedFields(*player), fields);
    EXPECT_EQ(player->NetworkChangeCount(), notifications);
  }
  EXPECT_EQ(ReadBytes(SavePath("good")), good);
  // The good file still loads.
  Console("load good");
  EXPECT_EQ(player->GetHealth(), 87);
}

}  // namespace
