// The flashlight weapon end to end through the real server.so and client.so: made on the server
// by the console, it appears on the client as a weapon_flashlight whose base weapon fields are
// the server's, and follows the server's changes. Both entities are reached through the
// engine's own interfaces to the modules and read through the kit's class layouts.
#include <gtest/gtest.h>

#include "armed_weapon.h"
#include "basecombatweapon.h"
#include "c_basecombatweapon.h"
#include "client_class.h"
#include "dt_common.h"
#include "eiface.h"
#include "engine_fixture.h"
#include "icliententitylist.h"
#include "server_class.h"
#include "temp_game_dir.h"

namespace {

// The base weapon's networked fields on each side, by their offsets in the kit's classes. (The
// objects belong to the modules, whose type information this test cannot see.)
const struct Field {
  const char* name;
  int serverOffset;
  int clientOffset;
} kFields[] = {
    {"m_iState", NETVAR_OFFSET(CBaseCombatWeapon, m_iState), NETVAR_OFFSET(C_BaseCombatWeapon, m_iState)},
    {"m_iPrimaryAmmoType", NETVAR_OFFSET(CBaseCombatWeapon, m_iPrimaryAmmoType),
     NETVAR_OFFSET(C_BaseCombatWeapon, m_iPrimaryAmmoType)},
    {"m_iSecondaryAmmoType", NETVAR_OFFSET(CBaseCombatWeapon, m_iSecondaryAmmoType),
     NETVAR_OFFSET(C_BaseCombatWeapon, m_iSecondaryAmmoType)},
    {"m_iClip1", NETVAR_OFFSET(CBaseCombatWeapon, m_iClip1), NETVAR_OFFSET(C_BaseCombatWeapon, m_iClip1)},
    {"m_iClip2", NETVAR_OFFSET(CBaseCombatWeapon, m_iClip2), NETVAR_OFFSET(C_BaseCombatWeapon, m_iClip2)},
};

int& FieldAt(void* object, int offset) { return *reinterpret_cast<int*>(static_cast<char*>(object) + offset); }

class WeaponModulesTest : public EngineTest {
 protected:
  void SetUp() override {
    m_GameDir.Write(kWeaponScriptFile, kArmedScript);
    StartEngine(m_GameDir.Options(DefaultEngineOptions()));
    m_pEngine = static_cast<IVEngineServer*>(host.EngineFactory()(INTERFACEVERSION_VENGINESERVER, nullptr));
    ASSERT_NE(m_pEngine, nullptr);
  }

  // The server's flashlight weapon at the entity number, or null.
  void* ServerWeapon(int entnum) {
    edict_t* edict = m_pEngine->PEntityOfEntIndex(entnum);
    IServerNetworkable* networkable = edict ? edict->GetNetworkable() : nullptr;
    if (!networkable || !networkable->GetServerClass()) return nullptr;
    if (std::string(networkable->GetServerClass()->GetName()) != "CWeaponFlashlight") return nullptr;
    return const_cast<void*>(networkable->GetDataTableBasePtr());
  }

  // The client's flashlight weapon at the entity number, or null.
  void* ClientWeapon(int entnum) {
    auto* list =
        static_cast<IClientEntityList*>(host.ClientModuleFactory()(VCLIENTENTITYLIST_INTERFACE_VERSION, nullptr));
    IClientNetworkable* networkable = list ? list->GetClientNetworkable(entnum) : nullptr;
    if (!networkable || !networkable->ClientNetworkClass()) return nullptr;
    if (std::string(networkable->ClientNetworkClass()->GetName()) != "CWeaponFlashlight") return nullptr;
    return networkable->GetDataTableBasePtr();
  }

  static void ExpectSameFields(void* server, void* client) {
    for (const Field& f : kFields)
      EXPECT_EQ(FieldAt(client, f.clientOffset), FieldAt(server, f.serverOffset)) << f.name;
  }

  TempGameDir m_GameDir{TempGameDir::kEmpty};
  IVEngineServer* m_pEngine = nullptr;
};

TEST_F(WeaponModulesTest, ServersWeaponAppearsOnTheClientFollowsItAndGoes) {
  Console("give weapon_flashlight");
  Tick();
  ASSERT_EQ(CountClientEntities(Trace(), "weapon_flashlight"), 1);
  const Json trace = Trace();
  const Json& entities = trace["client.entities"];
  const Json& entity = entities.at(entities.size() - 1);  // the newest entity has the highest number
  EXPECT_EQ(entity["class"].AsString(), "weapon_flashlight");
  EXPECT_EQ(entity["networkClass"].AsString(), "CWeaponFlashlight");
  const int entnum = static_cast<int>(entity["index"].AsInt());
  EXPECT_EQ(entity["serial"].AsInt(), m_pEngine->PEntityOfEntIndex(entnum)->m_NetworkSerialNumber);

  void* server = ServerWeapon(entnum);
  void* client = ClientWeapon(entnum);
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(FieldAt(server, kFields[3].serverOffset), ArmedWeaponFields::clip1);  // the script reached the server
  ExpectSameFields(server, client);

  // The engine sends what changed, however it was changed.
  FieldAt(server, kFields[0].serverOffset) = WEAPON_IS_ACTIVE;
  FieldAt(server, kFields[3].serverOffset) = 0;
  Tick();
  EXPECT_EQ(host.LastSnapshotEntries(), 2);  // the weapon, and the player whose tick base moves
  EXPECT_EQ(ClientWeapon(entnum), client);
  ExpectSameFields(server, client);
  EXPECT_EQ(FieldAt(client, kFields[0].clientOffset), WEAPON_IS_ACTIVE);

  // Destroyed on the server, gone from the client.
  m_pEngine->PEntityOfEntIndex(entnum)->GetNetworkable()->Release();
  Tick();
  EXPECT_EQ(ClientWeapon(entnum), nullptr);
  EXPECT_EQ(CountClientEntities(Trace(), "weapon_flashlight"), 0);
}

}  // namespace
