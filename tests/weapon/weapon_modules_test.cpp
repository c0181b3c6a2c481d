// The flashlight weapon end to end through the real server.so and client.so: made on the server
// by the console, it appears on the client as a weapon_flashlight whose base weapon fields are
// the server's, and follows the server's changes. Both entities are reached through the
// engine's own interfaces to the modules and read through the kit's class layouts.
#include <gtest/gtest.h>

#include "basecombatweapon.h"
#include "c_basecombatweapon.h"
#include "client_class.h"
#include "eiface.h"
#include "engine_fixture.h"
#include "game_dir.h"
#include "icliententitylist.h"
#include "server_class.h"

namespace {

class WeaponModulesTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine(m_GameDir.Select(DefaultEngineOptions()));
    m_pEngine = static_cast<IVEngineServer*>(host.EngineFactory()(INTERFACEVERSION_VENGINESERVER, nullptr));
    ASSERT_NE(m_pEngine, nullptr);
  }

  // The server's weapon at the entity number, or null.
  CBaseCombatWeapon* ServerWeapon(int entnum) {
    edict_t* edict = m_pEngine->PEntityOfEntIndex(entnum);
    IServerNetworkable* networkable = edict ? edict->GetNetworkable() : nullptr;
    if (!networkable || !networkable->GetServerClass()) return nullptr;
    if (std::string(networkable->GetServerClass()->GetName()) != "CWeaponFlashlight") return nullptr;
    return static_cast<CBaseCombatWeapon*>(
        static_cast<CBaseEntity*>(const_cast<void*>(networkable->GetDataTableBasePtr())));
  }

  // The client's weapon at the entity number, or null.
  C_BaseCombatWeapon* ClientWeapon(int entnum) {
    auto* list =
        static_cast<IClientEntityList*>(host.ClientModuleFactory()(VCLIENTENTITYLIST_INTERFACE_VERSION, nullptr));
    IClientNetworkable* networkable = list ? list->GetClientNetworkable(entnum) : nullptr;
    if (!networkable || !networkable->ClientNetworkClass()) return nullptr;
    if (std::string(networkable->ClientNetworkClass()->GetName()) != "CWeaponFlashlight") return nullptr;
    return static_cast<C_BaseCombatWeapon*>(static_cast<C_BaseEntity*>(networkable->GetDataTableBasePtr()));
  }

  static void ExpectSameFields(const CBaseCombatWeapon& server, const C_BaseCombatWeapon& client) {
    EXPECT_EQ(client.m_iState, server.m_iState);
    EXPECT_EQ(client.m_iPrimaryAmmoType, server.m_iPrimaryAmmoType);
    EXPECT_EQ(client.m_iSecondaryAmmoType, server.m_iSecondaryAmmoType);
    EXPECT_EQ(client.m_iClip1, server.m_iClip1);
    EXPECT_EQ(client.m_iClip2, server.m_iClip2);
  }

  TempGameDir m_GameDir{kArmedScript};
  IVEngineServer* m_pEngine = nullptr;
};

TEST_F(WeaponModulesTest, ServersWeaponAppearsOnTheClientAndFollowsIt) {
  Console("give weapon_flashlight");
  Tick();
  const Json entity = Trace()["client.entities.1"];
  EXPECT_EQ(entity["class"].AsString(), "weapon_flashlight");
  EXPECT_EQ(entity["networkClass"].AsString(), "CWeaponFlashlight");
  const int entnum = static_cast<int>(entity["index"].AsInt());
  EXPECT_EQ(entity["serial"].AsInt(), m_pEngine->PEntityOfEntIndex(entnum)->m_NetworkSerialNumber);

  CBaseCombatWeapon* server = ServerWeapon(entnum);
  C_BaseCombatWeapon* client = ClientWeapon(entnum);
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(server->m_iClip1, ArmedWeaponFields::clip1);  // the script reached the server
  ExpectSameFields(*server, *client);

  server->m_iClip1 = 0;
  server->m_iState = WEAPON_IS_ACTIVE;
  server->m_iSecondaryAmmoType = -1;
  Tick();
  EXPECT_EQ(host.LastSnapshotEntries(), 1);
  EXPECT_EQ(ClientWeapon(entnum), client);
  ExpectSameFields(*server, *client);
  EXPECT_EQ(client->m_iState, WEAPON_IS_ACTIVE);
}

}  // namespace
