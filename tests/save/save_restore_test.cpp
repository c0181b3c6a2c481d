// Saving and loading the player's game through the engine's console, with the server's code
// in-process so that every saved field can be read back.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "eiface.h"
#include "engine_fixture.h"
#include "hl2_player.h"
#include "save_bytes.h"
#include "savefile.h"
#include "saverestore.h"
#include "temp_game_dir.h"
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

// A saved game of the data, with a header that fits it.
std::vector<unsigned char> Reheadered(std::vector<unsigned char> data) {
  unsigned char header[kSaveHeaderBytes];
  WriteSaveHeader(header, data.data(), data.size());
  data.insert(data.begin(), header, header + kSaveHeaderBytes);
  return data;
}

// The saved game `file` with one 32-bit value (or one byte, for a byte or bool field) of the
// named field replaced, under a header that fits the new data.
std::vector<unsigned char> WithField(const std::vector<unsigned char>& file, const char* field, int component,
                                     uint32_t value) {
  std::vector<unsigned char> data(file.begin() + kSaveHeaderBytes, file.end());
  const auto name = std::search(data.begin(), data.end(), field, field + strlen(field) + 1);
  if (name == data.end()) throw std::runtime_error(std::string("no field ") + field);
  const auto type = name + static_cast<std::ptrdiff_t>(strlen(field) + 1);
  const auto at = type + 1 + 4 * component;
  const bool oneByte =
      *type == static_cast<unsigned char>(FieldType::Byte) || *type == static_cast<unsigned char>(FieldType::Bool);
  for (int i = 0; i < (oneByte ? 1 : 4); ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
  return Reheadered(std::move(data));
}

// Files this process writes may not grow past `bytes` while it lives; a write past it fails
// (rather than stopping the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_Old);
    m_OldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_Old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_Old);
    signal(SIGXFSZ, m_OldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_Old{};
  void (*m_OldHandler)(int) = nullptr;
};

class SaveRestore : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine(gameDir.Options(InProcessServerOptions()));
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

  std::string SavePath(const std::string& name) const { return gameDir.File("save/" + name + ".sav"); }

  // The saved state saved as "good", then the state changed; the file's bytes.
  std::vector<unsigned char> SaveGood() {
    MakeSavedState();
    Console("save good");
    ChangeState();
    return ReadBytes(SavePath("good"));
  }

  // The names in the save folder, sorted.
  std::vector<std::string> SaveFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(gameDir.File("save"))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The report of the server's trace keys, which a refused load must leave as it was.
  std::string Report() {
    host.TakeOutput();
    Console("report server");
    return host.TakeOutput();
  }

  TempGameDir gameDir{TempGameDir::kCopyOfContent};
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

  // The save leaves nothing beside the file.
  for (const auto& entry : std::filesystem::directory_iterator(gameDir.File("save"))) {
    EXPECT_EQ(entry.path().filename(), "slot1.sav");
  }

  // A save that cannot be written keeps the old file, byte for byte, and leaves nothing behind.
  const std::vector<unsigned char> kept = ReadBytes(SavePath("slot1"));
  {
    FileSizeLimit limit(kSaveHeaderBytes);
    host.TakeOutput();
    Console("save slot1");
    EXPECT_EQ(host.TakeOutput(), "save: can't write " + SavePath("slot1") + ": File too large; the old file is kept\n");
  }
  EXPECT_EQ(ReadBytes(SavePath("slot1")), kept);
  EXPECT_EQ(SaveFolder(), std::vector<std::string>{"slot1.sav"});
  {
    FileSizeLimit limit(kSaveHeaderBytes);
    host.TakeOutput();
    Console("save fresh");
    EXPECT_EQ(host.TakeOutput(), "save: can't write " + SavePath("fresh") + ": File too large\n");
  }
  EXPECT_EQ(SaveFolder(), std::vector<std::string>{"slot1.sav"});
}

// What writers that died mid-save left, or that another writer is still writing, is never
// read as the saved game, and the next save neither waits for it nor touches it.
TEST_F(SaveRestore, ATemporaryFileIsNeverReadAndDoesNotStopASave) {
  std::filesystem::create_directories(gameDir.File("save"));
  const std::vector<unsigned char> stale = {'K', 'S', 'A', 'V', 1, 0, 0, 0};
  const std::string temps[] = {SavePath("slot1") + ".tmp", SavePath("slot1") + ".tmp.Ab12Cd"};
  for (const std::string& temp : temps) WriteBytes(temp, stale);
  std::filesystem::create_directory(SavePath("slot1") + ".tmp.dir000");
  host.TakeOutput();
  Console("load slot1");
  EXPECT_EQ(host.TakeOutput(), "load: can't open " + SavePath("slot1") + ": no such saved game\n");

  MakeSavedState();
  const auto saved = SavedFields(*player);
  Console("save slot1");
  EXPECT_EQ(host.TakeOutput(), "Saved " + SavePath("slot1") + "\n");
  for (const std::string& temp : temps) EXPECT_EQ(ReadBytes(temp), stale) << temp;
  EXPECT_EQ(SaveFolder(),
            (std::vector<std::string>{"slot1.sav", "slot1.sav.tmp", "slot1.sav.tmp.Ab12Cd", "slot1.sav.tmp.dir000"}));
  ChangeState();
  Console("load slot1");
  EXPECT_EQ(SavedFields(*player), saved);
}

// A state with a float that is not finite is not saved: the old file stays as it was.
TEST_F(SaveRestore, ANonFiniteStateIsNotSaved) {
  MakeSavedState();
  Console("save slot1");
  const std::vector<unsigned char> kept = ReadBytes(SavePath("slot1"));
  ASSERT_FALSE(kept.empty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    void (*spoil)(CHL2_Player&, float nan, float inf);
    const char* message;
  } cases[] = {
      {"origin", [](CHL2_Player& p, float n, float) { p.SetAbsOrigin(Vector(1.0f, n, 0.0f)); },
       "Saved game: m_vecAbsOrigin of CHL2_Player is (1 nan 0), not a finite number; nothing was saved\n"},
      {"maxspeed", [](CHL2_Player& p, float, float i) { p.m_flMaxspeed = -i; },
       "Saved game: m_flMaxspeed of CHL2_Player is -inf, not a finite number; nothing was saved\n"},
      {"punch", [](CHL2_Player& p, float, float i) { p.m_Local.m_vecPunchAngleVel = QAngle(0.0f, 0.0f, i); },
       "Saved game: m_vecPunchAngleVel of CPlayerLocalData is (0 0 inf), not a finite number; nothing was saved\n"},
      {"suit power", [](CHL2_Player& p, float n, float) { p.m_HL2Local.m_flSuitPower = n; },
       "Saved game: m_flSuitPower of CHL2PlayerLocalData is nan, not a finite number; nothing was saved\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Console("load slot1");
    c.spoil(*player, nan, inf);
    for (const char* name : {"slot1", "other"}) {
      SCOPED_TRACE(name);
      host.TakeOutput();
      Console(std::string("save ") + name);
      const std::string kept_note = std::string(name) == "slot1" ? "; the old file is kept" : "";
      EXPECT_EQ(host.TakeOutput(), c.message + ("save: " + SavePath(name) + " not written" + kept_note + "\n"));
    }
    EXPECT_EQ(ReadBytes(SavePath("slot1")), kept);
    EXPECT_EQ(SaveFolder(), std::vector<std::string>{"slot1.sav"});
  }

  // A walk on a floor with a friction that overflows the speed.
  Console("load slot1");
  Console("-speed; sv_friction -1e38; +forward");
  Tick(100);
  ASSERT_FALSE(std::isfinite(player->GetAbsOrigin().x));
  host.TakeOutput();
  Console("save slot1");
  const std::string output = host.TakeOutput();
  EXPECT_NE(output.find("not a finite number; nothing was saved\nsave: " + SavePath("slot1") +
                        " not written; the old file is kept\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(ReadBytes(SavePath("slot1")), kept);
}

// A saved game whose checksum holds but whose values the game never reaches is refused with
// the field and its value named; the running state stays as it was. Reachable values at the
// edges of the same limits load.
TEST_F(SaveRestore, ALoadRefusesValuesTheGameNeverReaches) {
  const std::vector<unsigned char> good = SaveGood();
  ASSERT_GT(good.size(), kSaveHeaderBytes);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::string never = ", which the game never reaches (it holds ";
  const struct {
    const char* field;
    int component;  // of a vector
    uint32_t value;
    std::string message;  // empty: the file loads
  } cases[] = {
      {"m_iHealth", 0, static_cast<uint32_t>(-1), "m_iHealth of CHL2_Player is -1" + never + "0 or more)"},
      {"m_iHealth", 0, 0x80000000u, "m_iHealth of CHL2_Player is -2147483648" + never + "0 or more)"},
      {"m_iHealth", 0, 0, ""},
      {"m_iHealth", 0, 250, ""},
      {"m_lifeState", 0, 1, "m_lifeState of CHL2_Player is 1" + never + "0 (alive) or 2 (dead))"},
      {"m_lifeState", 0, 3, "m_lifeState of CHL2_Player is 3" + never + "0 (alive) or 2 (dead))"},
      {"m_lifeState", 0, 255, "m_lifeState of CHL2_Player is 255" + never + "0 (alive) or 2 (dead))"},
      {"m_lifeState", 0, 2, ""},
      {"m_flSuitPower", 0, Bits(-0.5f), "m_flSuitPower of CHL2PlayerLocalData is -0.5" + never + "0 to 100)"},
      {"m_flSuitPower", 0, Bits(std::nextafter(100.0f, 200.0f)),
       "m_flSuitPower of CHL2PlayerLocalData is 100.000008" + never + "0 to 100)"},
      {"m_flSuitPower", 0, Bits(-1.0f), "m_flSuitPower of CHL2PlayerLocalData is -1" + never + "0 to 100)"},
      {"m_flSuitPower", 0, Bits(0.0f), ""},
      {"m_flSuitPower", 0, Bits(100.0f), ""},
      {"m_flFlashBattery", 0, Bits(-0.5f),
       "m_flFlashBattery of CHL2PlayerLocalData is -0.5" + never +
           "0 to 100, or -1 when the suit powers the flashlight)"},
      {"m_flFlashBattery", 0, Bits(101.0f),
       "m_flFlashBattery of CHL2PlayerLocalData is 101" + never +
           "0 to 100, or -1 when the suit powers the flashlight)"},
      {"m_flFlashBattery", 0, Bits(-1.0f), ""},
      {"m_flFlashBattery", 0, Bits(0.0f), ""},
      {"m_flFlashBattery", 0, Bits(100.0f), ""},
      {"m_bitsActiveDevices", 0, 2,
       "m_bitsActiveDevices of CHL2PlayerLocalData is 2" + never + "only the bits 1 (sprint) and 4 (breather))"},
      {"m_bitsActiveDevices", 0, 8,
       "m_bitsActiveDevices of CHL2PlayerLocalData is 8" + never + "only the bits 1 (sprint) and 4 (breather))"},
      {"m_bitsActiveDevices", 0, static_cast<uint32_t>(-1),
       "m_bitsActiveDevices of CHL2PlayerLocalData is -1" + never + "only the bits 1 (sprint) and 4 (breather))"},
      {"m_bitsActiveDevices", 0, 5, ""},
      {"m_bitsActiveDevices", 0, 0, ""},
      {"m_vecAbsOrigin", 1, Bits(nan), "m_vecAbsOrigin of CHL2_Player is (12.5 nan 64), not a finite number"},
      {"m_vecVelocity", 2, Bits(-inf), "m_vecVelocity of CHL2_Player is (3 -0.100000001 -inf), not a finite number"},
      {"m_flMaxspeed", 0, Bits(inf), "m_flMaxspeed of CHL2_Player is inf, not a finite number"},
      {"m_flTimeAllSuitDevicesOff", 0, Bits(nan),
       "m_flTimeAllSuitDevicesOff of CHL2_Player is nan, not a finite number"},
      {"m_flSuitPower", 0, Bits(nan), "m_flSuitPower of CHL2PlayerLocalData is nan, not a finite number"},
      {"m_flFlashBattery", 0, Bits(-inf), "m_flFlashBattery of CHL2PlayerLocalData is -inf, not a finite number"},
      {"m_vecPunchAngle", 0, Bits(inf),
       "m_vecPunchAngle of CPlayerLocalData is (inf -1.70000005 0), not a finite number"},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
    WriteBytes(SavePath("bad"), WithField(good, c.field, c.component, c.value));
    const std::string before = Report();
    const auto fields = SavedFields(*player);
    const long notifications = player->NetworkChangeCount();
    Console("load bad");
    const std::string output = host.TakeOutput();
    if (c.message.empty()) {
      EXPECT_EQ(output, "Loaded " + SavePath("bad") + "\n");
      continue;
    }
    EXPECT_EQ(output, "Saved game: " + c.message + "; nothing was loaded\nload: " + SavePath("bad") +
                          " does not fit this game; nothing was loaded\n");
    EXPECT_EQ(Report(), before);
    EXPECT_EQ(SavedFields(*player), fields);
    EXPECT_EQ(player->NetworkChangeCount(), notifications);
  }
  EXPECT_EQ(ReadBytes(SavePath("good")), good);
}

TEST_F(SaveRestore, ABadNameOrFileIsRefusedAndNothingChanges) {
  const std::vector<unsigned char> good = SaveGood();
  ASSERT_GT(good.size(), kSaveHeaderBytes);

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
      {"load bad", Reheadered(renamed), "bad.sav does not fit this game"},
      {"load bad", Reheadered(badBool), "bad.sav does not fit this game"},
      {"load bad", Reheadered({data.begin(), data.end() - 1}), "bad.sav does not fit this game"},
      {"load bad", Reheadered(longer), "bad.sav does not fit this game"},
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

// A load reads only a regular file: a pipe would wait for a writer forever, a device would fill
// the memory.
TEST_F(SaveRestore, ALoadOfWhatIsNotAFileIsRefused) {
  const std::string bad = SavePath("bad");
  const struct {
    const char* what;
    void (*make)(const std::string& path);
    const char* kind;
  } cases[] = {
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "a directory"},
      {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "a pipe"},
      {"link to a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "a device"},
  };
  SaveGood();
  const std::string before = Report();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(bad);
    c.make(bad);
    host.TakeOutput();
    Console("load bad");
    EXPECT_EQ(host.TakeOutput(), "load: refusing " + bad + ": it is " + c.kind + ", not a saved game\n");
    EXPECT_EQ(Report(), before);
  }
  std::filesystem::remove_all(bad);
}

// A saved game that is there but cannot be opened is not called missing: the warning says why.
TEST_F(SaveRestore, ALoadThatCannotOpenTheFileSaysWhy) {
  SaveGood();
  const std::string loop = SavePath("loop");
  std::filesystem::create_symlink(loop, loop);
  const std::string before = Report();
  host.TakeOutput();
  Console("load loop");
  EXPECT_EQ(host.TakeOutput(), "load: can't open " + loop + ": Too many levels of symbolic links\n");
  EXPECT_EQ(Report(), before);
}

}  // namespace
