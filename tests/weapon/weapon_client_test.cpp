// The flashlight weapon in the client module: its factories, class map entry, network class,
// receive table and prediction map; and the weapon arriving from the real server module.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "armed_weapon.h"
#include "c_weapon_flashlight.h"
#include "classmap.h"
#include "client_class.h"
#include "cliententitylist.h"
#include "dt_recv.h"
#include "engine_fixture.h"
#include "temp_game_dir.h"
#include "tier0/memalloc.h"

namespace {

// Both makers return an entity that already has its class name but no entity number: entindex() is
// -1 and the list's count stays as it was. The test therefore has to release each one itself.
TEST(WeaponClientFactory, MakesANamedFlashlightOutsideTheEntityList) {
  const int before = ClientEntityList().NumberOfEntities();
  const char* const makers[] = {"CreateWeaponFlashlight", "the class map"};
  int made = 0;
  // The braced list runs both makers before the first pass, so the second entity already exists
  // while the first is checked, and neither may change the count. The index into makers moves in
  // step with this list, so the two must keep the same order.
  for (C_BaseEntity* entity : {CreateWeaponFlashlight(), GetClassMap().CreateEntity("weapon_flashlight")}) {
    SCOPED_TRACE(makers[made++]);
    // A dynamic_cast of null gives null, so a failed creation stops here too, before the lines
    // below use the pointer.
    ASSERT_NE(dynamic_cast<C_WeaponFlashlight*>(entity), nullptr);
    EXPECT_STREQ(entity->GetClassname(), "weapon_flashlight");
    EXPECT_EQ(entity->entindex(), -1);
    EXPECT_EQ(ClientEntityList().NumberOfEntities(), before);
    entity->Release();
  }
  EXPECT_EQ(GetClassMap().GetClassSize("C_WeaponFlashlight"), static_cast<int>(sizeof(C_WeaponFlashlight)));
  // Equal sizes mean that the flashlight adds no data members to the base weapon. A member added
  // to it would normally break this line.
  EXPECT_EQ(sizeof(C_WeaponFlashlight), sizeof(C_BaseCombatWeapon));
}

TEST(WeaponClientFactory, CreateNetworkedEntersTheListAtNumberAndSerial) {
  // The cases cover a high entity number and a serial of 0, which must be stored as given and not
  // taken for a missing one.
  const struct {
    int entnum;
    int serial;
  } cases[] = {{5, 1}, {2047, 1023}, {300, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "entity " << c.entnum << ", serial " << c.serial);
    IClientNetworkable* networkable = C_WeaponFlashlight::CreateNetworked(c.entnum, c.serial);
    ASSERT_NE(networkable, nullptr);
    C_BaseEntity* entity = ClientEntityList().GetBaseEntity(c.entnum);
    // The entity is converted to the interface before the comparison because a base class part may
    // lie at another address within the object. The cast makes that adjustment.
    EXPECT_EQ(static_cast<IClientNetworkable*>(entity), networkable);
    EXPECT_EQ(ClientEntityList().GetSerialNumber(c.entnum), c.serial);
    EXPECT_EQ(networkable->entindex(), c.entnum);
    ClientClass* clientClass = networkable->ClientNetworkClass();
    EXPECT_STREQ(clientClass->GetName(), "CWeaponFlashlight");
    EXPECT_EQ(clientClass->m_pRecvTable, &DT_WeaponFlashlight::g_RecvTable);
    EXPECT_EQ(clientClass->m_pCreateEventFn, nullptr);
    // Releasing through the interface also clears the entity's place in the list, as the next line
    // checks. Neither pointer may be used after this.
    networkable->Release();
    EXPECT_EQ(ClientEntityList().GetBaseEntity(c.entnum), nullptr);
  }
}

TEST(WeaponClientFactory, WithoutMemoryBothFactoriesMakeNothing) {
  const int before = ClientEntityList().NumberOfEntities();
  // One failure is meant for each factory: the first call uses up one and leaves the other for
  // CreateNetworked.
  g_pMemAlloc->FailNextAllocations(2);
  EXPECT_EQ(CreateWeaponFlashlight(), nullptr);
  EXPECT_EQ(C_WeaponFlashlight::CreateNetworked(9, 4), nullptr);
  // Clears any failure still armed, so that a factory which did not allocate cannot pass its
  // failure on to later code.
  g_pMemAlloc->FailNextAllocations(0);
  EXPECT_EQ(ClientEntityList().GetBaseEntity(9), nullptr);
  EXPECT_EQ(ClientEntityList().NumberOfEntities(), before);
}

TEST(WeaponRecvTable, HoldsOnlyTheBaseClassEvenWhenBuiltAgain) {
  const RecvTable& table = DT_WeaponFlashlight::g_RecvTable;
  // The first pass checks the table as it was built at load and ends by building it again. The
  // second pass puts the rebuilt table through the same checks.
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build);
    ASSERT_EQ(table.GetNumProps(), 1);
    EXPECT_STREQ(table.GetName(), "DT_WeaponFlashlight");
    const RecvProp* baseclass = table.GetProp(0);
    EXPECT_STREQ(baseclass->GetName(), "baseclass");
    EXPECT_EQ(baseclass->GetType(), DPT_DataTable);
    EXPECT_EQ(baseclass->GetOffset(), 0);
    EXPECT_EQ(baseclass->GetFlags(), 0);
    EXPECT_EQ(baseclass->GetDataTable(), &DT_BaseCombatWeapon::g_RecvTable);
    EXPECT_EQ(baseclass->GetDataTableProxyFn(), &DataTableRecvProxy_StaticDataTable);
    // The property array has one element in front of property 0. GetNumProps() does not count it,
    // so stepping back from property 0 is how the test reaches it.
    const RecvProp* dummy = baseclass - 1;
    EXPECT_STREQ(dummy->GetName(), "should_never_see_this");
    EXPECT_EQ(dummy->GetType(), DPT_Int);
    EXPECT_EQ(dummy->GetProxyFn(), &RecvProxy_Int32ToInt32);
    EXPECT_EQ(DT_WeaponFlashlight::BuildRecvTable(), 1);
    EXPECT_EQ(table.GetProp(0), baseclass);
  }
  // At unload the table is torn down; its properties have no tear-down.
  EXPECT_FALSE(std::is_trivially_destructible_v<RecvTable>);
  EXPECT_TRUE(std::is_trivially_destructible_v<RecvProp>);
  int object = 0;
  // Starts as null, so the comparison below can succeed only if the proxy wrote the object's
  // address here.
  void* out = nullptr;
  DataTableRecvProxy_StaticDataTable(nullptr, &out, &object, 0);
  EXPECT_EQ(out, &object);
}

TEST(WeaponPredictionMap, OneVoidDescriptionOverTheBaseWeaponsFields) {
  const datamap_t& map = C_WeaponFlashlight::m_PredMap;
  EXPECT_STREQ(map.dataClassName, "C_WeaponFlashlight");
  ASSERT_EQ(map.dataNumFields, 1);
  EXPECT_EQ(map.dataDesc[0].fieldType, FIELD_VOID);
  EXPECT_EQ(map.dataDesc[0].fieldName, nullptr);
  EXPECT_EQ(map.baseMap, &C_BaseCombatWeapon::m_PredMap);
  // Prediction covers, through the chain, exactly the base weapon's fields.
  std::string predicted;
  // Goes from the flashlight's map to its base maps until baseMap is null. Names are joined in the
  // order found, each followed by a space, which is why the expected text ends with one.
  for (const datamap_t* m = &map; m; m = m->baseMap) {
    for (int i = 0; i < m->dataNumFields; ++i) {
      // The type is tested first because the flashlight's own void entry has a null name, from
      // which a std::string must not be built.
      if (m->dataDesc[i].fieldType != FIELD_VOID) predicted += std::string(m->dataDesc[i].fieldName) + " ";
    }
  }
  EXPECT_EQ(predicted, "m_iState m_iPrimaryAmmoType m_iSecondaryAmmoType m_iClip1 m_iClip2 ");
  C_BaseEntity* entity = CreateWeaponFlashlight();
  EXPECT_EQ(entity->PredictionMap(), &map);
  entity->Release();
}

TEST(ClientClassList, FlashlightRecordOnceAndHeadInsertion) {
  int flashlights = 0;
  // Each comparison adds 0 or 1. Making one side a std::string compares the characters, where two
  // plain pointers would compare only addresses.
  for (const ClientClass* c = ClientClassList(); c; c = c->m_pNext)
    flashlights += c->GetName() == std::string("CWeaponFlashlight");
  EXPECT_EQ(flashlights, 1);
  ClientClass* oldHead = ClientClassList();
  // The constructor links the record into the module's list, which goes on pointing at it after
  // this test ends. It has to be static, since a local would leave the list with a dangling head.
  static ClientClass later("C_TestLater", nullptr, nullptr, nullptr);
  EXPECT_EQ(ClientClassList(), &later);
  EXPECT_EQ(later.m_pNext, oldHead);
}

// The script is written before the engine starts, so it is in place when a weapon looks for it.
// Startup messages are then dropped, which lets a test compare the whole of the later output.
class WeaponClientEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    m_GameDir.Write(kWeaponScriptFile, kArmedScript);
    StartEngine(m_GameDir.Options(InProcessClientOptions()));
    host.TakeOutput();
  }

  TempGameDir m_GameDir{TempGameDir::kEmpty};
};

TEST_F(WeaponClientEngineTest, ClassMapRefusesAnUnknownName) {
  EXPECT_EQ(GetClassMap().CreateEntity("weapon_nothing"), nullptr);
  EXPECT_EQ(host.TakeOutput(), "Can't find factory for entity: weapon_nothing\n");
}

// The weapon made on the server shows on the client under its class name, with the base
// weapon's fields as the server set them from the script; an unchanged weapon is not sent again.
TEST_F(WeaponClientEngineTest, GivenWeaponArrivesWithTheServersFields) {
  Console("give weapon_flashlight");
  Tick();
  EXPECT_EQ(host.LastSnapshotEntries(), 2);  // the weapon, and the player whose tick base moves
  ASSERT_EQ(CountClientEntities(Trace(), "weapon_flashlight"), 1);
  // Held by name because the two references below read from it.
  const Json trace = Trace();
  const Json& entities = trace["client.entities"];
  const Json& last = entities.at(entities.size() - 1);  // the newest entity has the highest number
  EXPECT_EQ(last["class"].AsString(), "weapon_flashlight");
  EXPECT_EQ(last["networkClass"].AsString(), "CWeaponFlashlight");
  const int entnum = static_cast<int>(last["index"].AsInt());
  EXPECT_EQ(last["serial"].AsInt(), 1);

  auto* weapon = dynamic_cast<C_WeaponFlashlight*>(ClientEntityList().GetBaseEntity(entnum));
  ASSERT_NE(weapon, nullptr);
  EXPECT_STREQ(weapon->GetClassname(), "weapon_flashlight");
  EXPECT_TRUE(weapon->HasWeaponScript());
  EXPECT_EQ(weapon->m_iState, ArmedWeaponFields::state);
  EXPECT_EQ(weapon->m_iPrimaryAmmoType, ArmedWeaponFields::primaryAmmoType);
  EXPECT_EQ(weapon->m_iSecondaryAmmoType, ArmedWeaponFields::secondaryAmmoType);
  EXPECT_EQ(weapon->m_iClip1, ArmedWeaponFields::clip1);
  EXPECT_EQ(weapon->m_iClip2, ArmedWeaponFields::clip2);
  // No text since startup means that the weapon read its script without a warning.
  EXPECT_EQ(host.TakeOutput(), "");

  // Nothing touches the weapon before this second tick. The entry count falls from 2 to 1 and the
  // client keeps the same object, so the weapon is neither sent nor made again.
  Tick();
  EXPECT_EQ(host.LastSnapshotEntries(), 1);  // the player alone
  EXPECT_EQ(ClientEntityList().GetBaseEntity(entnum), weapon);
}

TEST_F(WeaponClientEngineTest, EntityWithoutClientMemoryIsSentAgain) {
  Console("give weapon_flashlight");
  // Armed after the give command, when the server's weapon already exists, so the failure falls on
  // the client's entity during the tick.
  g_pMemAlloc->FailNextAllocations(1);
  Tick();
  g_pMemAlloc->FailNextAllocations(0);
  EXPECT_EQ(CountClientEntities(Trace(), "weapon_flashlight"), 0);
  EXPECT_NE(host.TakeOutput().find("engine: no memory for client entity 2 (CWeaponFlashlight)"), std::string::npos);
  // The server's weapon has not changed since the failed tick, yet it must still arrive. A
  // creation that failed on the client may not count as delivered.
  Tick();
  EXPECT_NE(dynamic_cast<C_WeaponFlashlight*>(ClientEntityList().GetBaseEntity(2)), nullptr);
}

}  // namespace
