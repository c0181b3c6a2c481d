// The client's decoding of snapshots: a snapshot is applied whole, or, when it does not decode,
// rejected whole with the client's entities as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armed_weapon.h"
#include "c_weapon_flashlight.h"
#include "client_class.h"
#include "cliententitylist.h"
#include "engine_fixture.h"
#include "snapshot_writer.h"
#include "temp_game_dir.h"

namespace {

// What the client holds at the low entity numbers: entity, serial and the weapon's fields.
std::string ClientState() {
  // The text holds each entity's address besides its values, so an entity destroyed and made again
  // with equal fields still shows as a change. Empty numbers are left out, so a created or removed
  // entity changes the text as well. A freshly armed weapon at number 2 ends in ":0,1,2,5,2".
  std::string state;
  // Sixteen numbers cover the ones these tests touch: 0, 2, 9 and 10.
  for (int i = 0; i < 16; ++i) {
    C_BaseEntity* entity = ClientEntityList().GetBaseEntity(i);
    if (!entity) continue;
    state += std::to_string(i) + ":" + std::to_string(ClientEntityList().GetSerialNumber(i)) + ":" +
             std::to_string(reinterpret_cast<uintptr_t>(entity));
    if (auto* weapon = dynamic_cast<C_BaseCombatWeapon*>(entity)) {
      state += ":" + std::to_string(weapon->m_iState) + "," + std::to_string(weapon->m_iPrimaryAmmoType) + "," +
               std::to_string(weapon->m_iSecondaryAmmoType) + "," + std::to_string(weapon->m_iClip1) + "," +
               std::to_string(weapon->m_iClip2);
    }
    state += " ";
  }
  return state;
}

class SnapshotTest : public EngineTest {
 protected:
  void SetUp() override {
    // The script has to be in place before the engine starts on this directory, and the tick has
    // to follow the command, since the weapon is looked up on the client's side right after it.
    m_GameDir.Write(kWeaponScriptFile, kArmedScript);
    StartEngine(m_GameDir.Options(InProcessClientOptions()));
    Console("give weapon_flashlight");
    Tick();
    m_pWeapon = dynamic_cast<C_WeaponFlashlight*>(ClientEntityList().GetBaseEntity(kWeapon));
    // The next line goes through the pointer, and a failed assertion here keeps the test body from
    // running.
    ASSERT_NE(m_pWeapon, nullptr);
    m_ClassIndex = m_pWeapon->ClientNetworkClass()->m_ClassID;
    // Drops what starting up printed, so a test reads just the output of its own snapshots.
    host.TakeOutput();
  }

  bool Receive(const std::vector<unsigned char>& bytes) {
    return host.ReceiveSnapshot(bytes.data(), static_cast<int>(bytes.size()));
  }

  static constexpr int kWeapon = 2;  // after the world and the player
  // Outlives the running engine: TearDown shuts the host down before the fixture's members are
  // destroyed and the folder is deleted.
  TempGameDir m_GameDir{TempGameDir::kEmpty};
  C_WeaponFlashlight* m_pWeapon = nullptr;
  // Read from the live entity's class, so the tests don't depend on which index the class was
  // given.
  int m_ClassIndex = 0;
  // Each value differs from what the armed weapon holds (0, 1, 2, 5, 2), so a field that was not
  // updated shows.
  const WeaponValues m_Changed{3, 4, 5, 6, 7};
};

TEST_F(SnapshotTest, UpdatesCreatesAndRemoves) {
  ASSERT_TRUE(
      Receive(SnapshotWriter().Entity(kWeapon, 1, m_ClassIndex, m_Changed).Entity(9, 4, m_ClassIndex, {}).Bytes()));
  EXPECT_EQ(ClientEntityList().GetBaseEntity(kWeapon), m_pWeapon);  // same serial: updated in place
  EXPECT_EQ(m_pWeapon->m_iState, 3);
  EXPECT_EQ(m_pWeapon->m_iPrimaryAmmoType, 4);
  EXPECT_EQ(m_pWeapon->m_iSecondaryAmmoType, 5);
  EXPECT_EQ(m_pWeapon->m_iClip1, 6);
  EXPECT_EQ(m_pWeapon->m_iClip2, 7);
  auto* created = dynamic_cast<C_WeaponFlashlight*>(ClientEntityList().GetBaseEntity(9));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(ClientEntityList().GetSerialNumber(9), 4);

  // A new serial at a number replaces the entity; a removal releases it.
  ASSERT_TRUE(Receive(SnapshotWriter().Entity(9, 5, m_ClassIndex, m_Changed).Remove(kWeapon).Bytes()));
  EXPECT_EQ(ClientEntityList().GetSerialNumber(9), 5);
  EXPECT_EQ(dynamic_cast<C_WeaponFlashlight*>(ClientEntityList().GetBaseEntity(9))->m_iClip1, 6);
  // From here on m_pWeapon points to a released entity and must not be used.
  EXPECT_EQ(ClientEntityList().GetBaseEntity(kWeapon), nullptr);
  EXPECT_EQ(host.TakeOutput(), "");
}

TEST_F(SnapshotTest, BadSnapshotIsRejectedWhole) {
  const std::vector<unsigned char> good = SnapshotWriter().Entity(kWeapon, 1, m_ClassIndex, m_Changed).Bytes();
  // One byte short, so the decoder runs out of data after reading nearly all of a valid snapshot.
  std::vector<unsigned char> truncated(good.begin(), good.end() - 1);
  std::vector<unsigned char> trailing = good;
  trailing.push_back(0);
  // Several cases put a valid weapon update before the bad entry. A decoder that applied entries
  // as it read them would leave the weapon at 3, 4, 5, 6, 7; the last case would also leave an
  // entity at 9 and none at 2.
  const struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* warning;
  } cases[] = {
      {"truncated", truncated, "truncated at bit"},
      {"nothing at all", {}, "empty"},
      {"data after the end", trailing, "data after the end"},
      {"bad class index", SnapshotWriter().Entity(kWeapon, 1, m_ClassIndex, m_Changed).Entity(9, 1, 77, {}).Bytes(),
       "bad class index: 77"},
      {"entity number out of range", SnapshotWriter().Entity(kWeapon, 1, m_ClassIndex, m_Changed).Remove(2048).Bytes(),
       "entity number out of range: 2048"},
      {"entity twice",
       SnapshotWriter().Entity(kWeapon, 1, m_ClassIndex, m_Changed).Entity(kWeapon, 1, m_ClassIndex, {}).Bytes(),
       "entity twice: 2"},
      {"the client's own world", SnapshotWriter().Entity(0, 1, m_ClassIndex, m_Changed).Bytes(),
       "the client's own entity: 0"},
      {"removing the client's own world", SnapshotWriter().Remove(0).Bytes(), "the client's own entity: 0"},
      {"good entries before a bad one",
       SnapshotWriter().Entity(9, 1, m_ClassIndex, m_Changed).Remove(kWeapon).Entity(10, 1, 1000, {}).Bytes(),
       "bad class index: 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken again for each case, so one failing case does not make the later ones fail with it.
    const std::string before = ClientState();
    EXPECT_FALSE(Receive(c.bytes));
    EXPECT_EQ(ClientState(), before);
    const std::string output = host.TakeOutput();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix;
    // the reason may stand anywhere after it.
    EXPECT_EQ(output.rfind("engine: snapshot rejected: ", 0), 0u) << output;
    EXPECT_NE(output.find(c.warning), std::string::npos) << output;
  }
  // The unspoiled bytes still apply after all the rejections: the cases failed for their damage,
  // and a rejection does not block later snapshots.
  EXPECT_TRUE(Receive(good));
  EXPECT_EQ(m_pWeapon->m_iClip1, 6);
}

}  // namespace
