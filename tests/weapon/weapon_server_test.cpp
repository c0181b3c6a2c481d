// The flashlight weapon in the server module: creation by name, spawn, ammo, its send table,
// its network class, its factory, and the commands that make it.
#include <gtest/gtest.h>
#include <strings.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "armed_weapon.h"
#include "dt_send.h"
#include "engine_fixture.h"
#include "entityfactory.h"
#include "entitylist.h"
#include "player.h"
#include "precache.h"
#include "server_class.h"
#include "temp_game_dir.h"
#include "tier0/dbg.h"
#include "util.h"
#include "weapon_flashlight.h"

namespace {

// The engine is started by each test and not in a SetUp, so a test can choose the script, or run
// several engines one after another by calling Start and host.Shutdown in turn.
class WeaponServerTest : public EngineTest {
 protected:
  void Start(const char* script) {
    // Replacing the directory removes the previous case's files, so an earlier script cannot be
    // read by mistake. With a null script the new directory stays without a script file.
    m_GameDir.emplace(TempGameDir::kEmpty);
    if (script) m_GameDir->Write(kWeaponScriptFile, script);
    StartEngine(m_GameDir->Options(InProcessServerOptions()));
    // Drops the startup messages, so the next TakeOutput holds only what the test itself caused.
    host.TakeOutput();
  }

  // A spawned flashlight weapon made by name.
  CWeaponFlashlight* SpawnWeapon() {
    CBaseEntity* entity = CreateEntityByName("weapon_flashlight");
    // Creation does not spawn the entity, so Spawn is called separately. If creation fails, the
    // cast passes the null on and the caller has to check for it.
    auto* weapon = dynamic_cast<CWeaponFlashlight*>(entity);
    if (weapon) weapon->Spawn();
    return weapon;
  }

  // Empty until Start fills it. Tests that call StartEngine directly leave it empty and run with
  // the default options' game directory.
  std::optional<TempGameDir> m_GameDir;
};

TEST_F(WeaponServerTest, MadeByNameIsAFlashlightWithItsClassAndTable) {
  StartEngine(InProcessServerOptions());
  // The second spelling shows that the lookup ignores case, while the entity keeps the name it was
  // asked for: GetClassname() gives back "WEAPON_Flashlight", not the registered spelling.
  for (const char* name : {"weapon_flashlight", "WEAPON_Flashlight"}) {
    SCOPED_TRACE(name);
    CBaseEntity* entity = CreateEntityByName(name);
    ASSERT_NE(dynamic_cast<CWeaponFlashlight*>(entity), nullptr) << name;
    EXPECT_STREQ(entity->GetClassname(), name);
    ServerClass* serverClass = entity->NetworkProp()->GetServerClass();
    ASSERT_NE(serverClass, nullptr);
    EXPECT_STREQ(serverClass->GetName(), "CWeaponFlashlight");
    EXPECT_STREQ(serverClass->m_pTable->GetName(), "DT_WeaponFlashlight");
    // The entity's own handle must lead back to it through the list, which shows that creation by
    // name also registered it there.
    EXPECT_EQ(gEntList.LookupEntity(entity->GetRefEHandle()), entity);
    UTIL_Remove(entity);
  }
}

// The spawn's box replaces whatever the script's model left; the script's fate shows only in
// the texts and the ammo types.
TEST_F(WeaponServerTest, SpawnSetsTheBoxAndReadsTheScript) {
  // An empty output means that nothing at all may be printed; other texts need only appear
  // somewhere in the output. An ammo type of -1 stands for no known type, whether the script is
  // missing, damaged or names ammo that does not exist.
  struct Case {
    const char* what;
    const char* script;  // null: no script file
    const char* output;
    int primaryAmmoType;
    int secondaryAmmoType;
  } cases[] = {
      {"armed script", kArmedScript, "", 1, 2},
      {"no script", nullptr, "Error reading weapon data file for: weapon_flashlight\n", -1, -1},
      {"damaged script", "WeaponData { \"printname\" ", "Error reading weapon data file for: weapon_flashlight\n", -1,
       -1},
      {"unknown ammo",
       "WeaponData { \"playermodel\" \"models/w.mdl\" \"primary_ammo\" \"Bogus\" \"secondary_ammo\" \"Junk\" }",
       "ERROR: Weapon (weapon_flashlight) using undefined primary ammo type (Bogus)\n"
       "ERROR: Weapon (weapon_flashlight) using undefined secondary ammo type (Junk)\n",
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.script);
    CWeaponFlashlight* weapon = SpawnWeapon();
    ASSERT_NE(weapon, nullptr);
    // A script that cannot be read also says why on the developer console, before the warning.
    const std::string output = host.TakeOutput();
    // The two branches are needed because find() with an empty text succeeds on any output. Only a
    // direct comparison can show that the armed script printed nothing.
    if (c.output[0]) {
      EXPECT_NE(output.find(c.output), std::string::npos) << output;
    } else {
      EXPECT_EQ(output, "");
    }
    EXPECT_TRUE(BitwiseEqual(weapon->CollisionProp()->OBBMins(), Vector(-16.0f, -16.0f, -16.0f)));
    EXPECT_TRUE(BitwiseEqual(weapon->CollisionProp()->OBBMaxs(), Vector(16.0f, 16.0f, 16.0f)));
    EXPECT_EQ(weapon->m_iPrimaryAmmoType, c.primaryAmmoType);
    EXPECT_EQ(weapon->m_iSecondaryAmmoType, c.secondaryAmmoType);
    // Holds in all four cases, so the answer does not depend on whether the ammo types were
    // resolved.
    EXPECT_TRUE(weapon->HasUsableAmmo());
    // Stops this case's engine before the next pass replaces the game directory and starts
    // another. The weapon pointer must not be used after this.
    host.Shutdown();
  }
}

// The base spawn gives the weapon its model's bounds; the flashlight's box comes after and
// replaces them, whatever they are.
TEST_F(WeaponServerTest, SpawnBoxReplacesTheModelsBounds) {
  // The sizes tell replacing apart from merging. A union with the larger model would keep 40 where
  // 16 is expected, and an intersection with the smaller one would keep 6. The last model has no
  // height and does not surround its origin.
  const struct {
    const char* what;
    Vector mins;
    Vector maxs;
  } cases[] = {
      {"a larger model", Vector(-40.0f, -30.0f, -2.0f), Vector(40.0f, 30.0f, 64.0f)},
      {"a smaller model", Vector(-3.0f, -4.0f, -5.0f), Vector(6.0f, 7.0f, 8.0f)},
      {"a flat model off its origin", Vector(10.0f, 10.0f, 0.0f), Vector(20.0f, 30.0f, 0.0f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(kArmedScript);
    // The path is the world model named by the armed script, and the bounds must be registered
    // before the spawn that reads them.
    host.AddModel("models/weapons/w_test.mdl", c.mins, c.maxs);
    auto* weapon = dynamic_cast<CWeaponFlashlight*>(CreateEntityByName("weapon_flashlight"));
    ASSERT_NE(weapon, nullptr);
    // The base spawn alone leaves the model's bounds.
    weapon->CBaseCombatWeapon::Spawn();
    EXPECT_TRUE(BitwiseEqual(weapon->CollisionProp()->OBBMins(), c.mins));
    EXPECT_TRUE(BitwiseEqual(weapon->CollisionProp()->OBBMaxs(), c.maxs));
    // This call goes through the flashlight's override on the same entity, so the model's bounds
    // seen just above must give way to the box.
    weapon->Spawn();
    EXPECT_TRUE(BitwiseEqual(weapon->CollisionProp()->OBBMins(), Vector(-16.0f, -16.0f, -16.0f)));
    EXPECT_TRUE(BitwiseEqual(weapon->CollisionProp()->OBBMaxs(), Vector(16.0f, 16.0f, 16.0f)));
    host.Shutdown();
  }
}

TEST_F(WeaponServerTest, ArmedScriptSetsTheBaseWeaponUp) {
  Start(kArmedScript);
  CWeaponFlashlight* weapon = SpawnWeapon();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->m_iState, ArmedWeaponFields::state);
  EXPECT_EQ(weapon->m_iClip1, ArmedWeaponFields::clip1);
  EXPECT_EQ(weapon->m_iClip2, ArmedWeaponFields::clip2);
  EXPECT_STREQ(weapon->GetModelName(), "models/weapons/w_test.mdl");
  // The test precaches nothing itself, so the view model and the sound can only have been
  // registered while the weapon was created and spawned.
  EXPECT_TRUE(IsModelPrecached("models/weapons/v_test.mdl"));
  EXPECT_TRUE(CBaseEntity::IsSoundPrecached("Test.Single"));
}

// With ammo types and nothing to fire, the base weapon's test fails; the flashlight's does not.
TEST_F(WeaponServerTest, HasUsableAmmoWithoutAnyAmmo) {
  Start(kArmedScript);
  CWeaponFlashlight* weapon = SpawnWeapon();
  ASSERT_NE(weapon, nullptr);
  weapon->m_iClip1 = 0;
  weapon->m_iClip2 = 0;
  EXPECT_FALSE(weapon->CBaseCombatWeapon::HasUsableAmmo());
  EXPECT_TRUE(weapon->HasUsableAmmo());
  // A single round in the first clip is enough for the base test. Its failure above therefore came
  // from the empty clips, not from the ammo types.
  weapon->m_iClip1 = 1;
  EXPECT_TRUE(weapon->CBaseCombatWeapon::HasUsableAmmo());
}

// The byte offset of a virtual operation's slot in the class's main table. In the Itanium C++
// ABI a pointer to a virtual member function holds that offset plus one.
template <class Fn>
ptrdiff_t SlotOffset(Fn fn) {
  // Mirrors the two words of a pointer to member function: the encoded slot, then the adjustment
  // to the object pointer. With 8-byte table entries the fourth slot lies at offset 24 and is
  // stored as 25, so the function returns 24.
  struct {
    ptrdiff_t ptr;
    ptrdiff_t adj;
  } rep;
  // Stops the build on a platform whose member pointers have another size, where the copy below
  // would read the wrong bytes.
  static_assert(sizeof(rep) == sizeof(fn));
  // The bytes are copied because the language has no cast from a member pointer to a plain
  // structure.
  memcpy(&rep, &fn, sizeof(rep));
  return rep.ptr - 1;
}

// An override takes the slot of the base function it replaces, so these offsets are set by the
// order of declarations in the base classes. Moving or inserting virtual functions there can
// change them, and callers that use fixed slots depend on that order.
TEST(WeaponFlashlightClass, OverridesComeInSlotOrder) {
  const ptrdiff_t slots[] = {SlotOffset(&CWeaponFlashlight::ServerNetworkClass), SlotOffset(&CWeaponFlashlight::Spawn),
                             SlotOffset(&CWeaponFlashlight::PrecacheAssets),
                             SlotOffset(&CWeaponFlashlight::HasUsableAmmo)};
  // Compares each slot with the one before it, so it starts at 1. The number in a failure message
  // is the position in the array: 3 is HasUsableAmmo.
  for (int i = 1; i < 4; ++i) EXPECT_LT(slots[i - 1], slots[i]) << "override " << i;
}

TEST(WeaponSendTable, HoldsOnlyTheBaseClassEvenWhenBuiltAgain) {
  const SendTable& table = DT_WeaponFlashlight::g_SendTable;
  // The first pass looks at the table as built at load, the second at the result of the
  // BuildSendTable call that ends the first.
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build);
    ASSERT_EQ(table.GetNumProps(), 1);
    EXPECT_STREQ(table.GetName(), "DT_WeaponFlashlight");
    const SendProp* baseclass = table.GetProp(0);
    EXPECT_STREQ(baseclass->GetName(), "baseclass");
    EXPECT_EQ(baseclass->GetType(), DPT_DataTable);
    EXPECT_EQ(baseclass->GetOffset(), 0);
    EXPECT_EQ(baseclass->GetDataTable(), &DT_BaseCombatWeapon::g_SendTable);
    EXPECT_EQ(baseclass->GetDataTableProxyFn(), &SendProxy_DataTableToDataTable);
    // The send side marks the base class entry as collapsible, while the receive table's matching
    // entry has no flags.
    EXPECT_EQ(baseclass->GetFlags(), SPROP_COLLAPSIBLE);
    // The stand-in in front of the table keeps its integer form and never enters it.
    const SendProp* dummy = baseclass - 1;
    EXPECT_STREQ(dummy->GetName(), "should_never_see_this");
    EXPECT_EQ(dummy->GetType(), DPT_Int);
    EXPECT_EQ(dummy->GetNumBits(), 32);
    EXPECT_EQ(dummy->GetProxyFn(), &SendProxy_Int32ToInt32);
    EXPECT_EQ(DT_WeaponFlashlight::BuildSendTable(), 1);
    // Building again must reuse the same property array, since a pointer to a property taken
    // earlier has to stay valid.
    EXPECT_EQ(table.GetProp(0), baseclass);
  }
  // The module tears the property array down at unload, then the table.
  EXPECT_FALSE(std::is_trivially_destructible_v<SendProp>);
  EXPECT_FALSE(std::is_trivially_destructible_v<SendTable>);
}

TEST(WeaponSendTable, PassThroughProxyHandsTheObjectOn) {
  int object = 0;
  // The property argument is null, so the proxy has to return the object's address without looking
  // at the property.
  EXPECT_EQ(SendProxy_DataTableToDataTable(nullptr, &object, &object, 0), &object);
}

TEST(WeaponFactory, FreeOfNothingAndSize) {
  IEntityFactory* factory = EntityFactoryDictionary()->FindFactory("weapon_flashlight");
  ASSERT_NE(factory, nullptr);
  // Null must be accepted and ignored. There is nothing to compare afterwards; the test only has
  // to get past this call.
  factory->FreeEntity(nullptr);
  EXPECT_EQ(factory->EntitySize(), sizeof(CWeaponFlashlight));
  // The flashlight adds no data members, so the factory's size is also that of the base weapon.
  EXPECT_EQ(sizeof(CWeaponFlashlight), sizeof(CBaseCombatWeapon));
}

TEST_F(WeaponServerTest, FactoryWithoutMemoryMakesNothing) {
  StartEngine(InProcessServerOptions());
  const int before = gEntList.NumberOfEntities();
  // Each failure is used up by one creation, so it is armed again for the second path: first the
  // factory called directly, then the creation by name.
  host.FailNextEntityAllocations(1);
  EXPECT_EQ(EntityFactoryDictionary()->FindFactory("weapon_flashlight")->MakeEntity("weapon_flashlight"), nullptr);
  host.FailNextEntityAllocations(1);
  EXPECT_EQ(CreateEntityByName("weapon_flashlight"), nullptr);
  // An unchanged count and the failed search below show that no half-made entity was left in the
  // list.
  EXPECT_EQ(gEntList.NumberOfEntities(), before);
  EXPECT_EQ(gEntList.FindEntityByClassname(nullptr, "weapon_flashlight"), nullptr);
}

// Records made here join the module's list at run time, after every load-time registration.
ServerClass g_Early("aaa_First", nullptr);
// Differs from the module's own name only in case, so the two count as equal and this record goes
// behind the one that was there first.
ServerClass g_SameName("cweaponflashlight", nullptr);
// Comes last only because case is ignored. In plain byte order 'Z' (90) sorts before 'a' (97),
// which would put this record ahead of "aaa_First".
ServerClass g_Late("ZZZ_Last", nullptr);

TEST(ServerClassList, CaseInsensitiveNameOrderBehindEqualNames) {
  // Constructed when the test first runs, after the records at file scope, so it is the third of
  // the equal names. It is static because the list keeps pointing at it after the test returns.
  static ServerClass afterStart("CWeaponFlashlight", nullptr);
  int flashlights = 0;
  const ServerClass* previous = nullptr;
  const ServerClass* module = nullptr;
  for (const ServerClass* c = ServerClassList(); c; c = c->m_pNext) {
    if (previous) {
      // Equality is allowed because the list may hold several records of one name.
      EXPECT_LE(strcasecmp(previous->GetName(), c->GetName()), 0) << c->GetName();
    }
    if (strcasecmp(c->GetName(), "CWeaponFlashlight") == 0) {
      // The module's record, then the records of equal names in the order they were made.
      const ServerClass* expected[] = {nullptr, &g_SameName, &afterStart};
      // The first match is only remembered here, which is why expected[0] is null. Its send table
      // identifies it after the loop.
      if (flashlights == 0) module = c;
      // Keeps the index inside the three entries even if the list holds a surplus record; the
      // count after the loop then reports it.
      if (flashlights > 0 && flashlights < 3) {
        EXPECT_EQ(c, expected[flashlights]);
      }
      ++flashlights;
    }
    previous = c;
  }
  EXPECT_EQ(flashlights, 3);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->m_pTable, &DT_WeaponFlashlight::g_SendTable);
  EXPECT_EQ(ServerClassList(), &g_Early);
}

// The records above have no client classes: the real client module cannot connect.
TEST_F(WeaponServerTest, ConnectStopsAtAServerClassTheClientLacks) {
  // Server classes are matched against the client's by name. "aaa_First" heads the sorted list and
  // has no counterpart there, so it is the one named in the message.
  EngineOptions options = InProcessServerOptions();
  options.withClient = true;
  EXPECT_FALSE(host.Start(options));
  EXPECT_NE(
      host.TakeOutput().find("engine: cannot connect the client: the client has no network class \"aaa_First\"\n"),
      std::string::npos);
}

// Turns a fatal error into an exception, which leaves the failing function at once and can be
// caught by the test. The exception keeps its own copy of the text, so the caller's buffer need
// not outlive the throw.
void ThrowOnError(const char* text) { throw std::runtime_error(text); }

TEST(CollisionBox, BackwardsBoxIsFatalOnEachAxis) {
  ErrorHandlerFunc_t previous = SetErrorHandler(ThrowOnError);
  const Vector maxs(1.0f, 1.0f, 1.0f);
  // Each box is backwards on one axis only, with 2 against a maximum of 1, so a check that skipped
  // an axis would let one of the three through.
  for (const Vector& mins : {Vector(2.0f, 0.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f), Vector(0.0f, 0.0f, 2.0f)}) {
    SCOPED_TRACE(testing::Message() << "mins " << mins.x << " " << mins.y << " " << mins.z);
    try {
      UTIL_SetCollisionBox(nullptr, mins, maxs);
      // Reached only when the call returns normally. It records the failure and lets the loop go
      // on to the other axes.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // With no entity to name, the message has "<NULL>" in place of the class name.
      EXPECT_STREQ(e.what(), "<NULL>: backwards mins/maxs");
    }
  }
  // Made while the throwing handler is still set, so a wrong refusal of equal corners would end
  // the test with an exception.
  UTIL_SetCollisionBox(nullptr, maxs, maxs);  // a flat box is not backwards
  // The handler is shared by the whole process, so the earlier one is put back for the tests that
  // follow.
  SetErrorHandler(previous);
}

TEST_F(WeaponServerTest, BackwardsBoxNamesTheEntity) {
  StartEngine(InProcessServerOptions());
  ErrorHandlerFunc_t previous = SetErrorHandler(ThrowOnError);
  CBaseEntity* entity = CreateEntityByName("weapon_flashlight");
  ASSERT_NE(entity, nullptr);
  // The inner block checks the text and throws the exception on; the outer macro then requires
  // that one arrived. Without the second step, a call that raised no error would pass unnoticed.
  EXPECT_THROW(
      {
        try {
          UTIL_SetCollisionBox(entity, Vector(0.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, 0.0f));
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "weapon_flashlight: backwards mins/maxs");
          throw;
        }
      },
      std::runtime_error);
  SetErrorHandler(previous);
}

TEST_F(WeaponServerTest, GiveAtThePlayerAndEntCreateInFront) {
  StartEngine(InProcessServerOptions());
  CBasePlayer* player = UTIL_GetLocalPlayer();
  ASSERT_NE(player, nullptr);
  // Three different coordinates, so that a swapped or dropped axis shows in the positions checked
  // below.
  player->SetAbsOrigin(Vector(10.0f, -20.0f, 30.0f));
  // With zero angles the player faces along positive x, so "in front" changes only the x
  // coordinate.
  player->m_angEyeAngles = QAngle(0.0f, 0.0f, 0.0f);
  // The shipped script's world model, with bounds unlike the box.
  host.AddModel("models/weapons/w_flashlight.mdl", Vector(-4.0f, -2.0f, 0.0f), Vector(4.0f, 2.0f, 9.0f));

  Console("give weapon_flashlight");
  CBaseEntity* given = gEntList.FindEntityByClassname(nullptr, "weapon_flashlight");
  ASSERT_NE(given, nullptr);
  EXPECT_TRUE(BitwiseEqual(given->GetAbsOrigin(), Vector(10.0f, -20.0f, 30.0f)));
  // Spawned: the box, not the model's bounds.
  EXPECT_TRUE(BitwiseEqual(given->CollisionProp()->OBBMins(), Vector(-16.0f, -16.0f, -16.0f)));
  EXPECT_TRUE(BitwiseEqual(given->CollisionProp()->OBBMaxs(), Vector(16.0f, 16.0f, 16.0f)));

  Console("ent_create weapon_flashlight");
  // The search goes on after the given weapon. Starting from null would find that one again.
  CBaseEntity* created = gEntList.FindEntityByClassname(given, "weapon_flashlight");
  ASSERT_NE(created, nullptr);
  // The entity is placed 64 units ahead of the player: 10 + 64 = 74, with y and z unchanged.
  EXPECT_TRUE(BitwiseEqual(created->GetAbsOrigin(), Vector(74.0f, -20.0f, 30.0f)));
}

TEST_F(WeaponServerTest, CommandsRefuseUnknownNamesAndMissingMemory) {
  StartEngine(InProcessServerOptions());
  host.TakeOutput();
  const int before = gEntList.NumberOfEntities();
  struct Case {
    const char* command;
    const char* output;
    int failAllocations;
  } cases[] = {
      {"give weapon_nothing", "give: unknown entity class \"weapon_nothing\"\n", 0},
      {"ent_create weapon_nothing", "ent_create: unknown entity class \"weapon_nothing\"\n", 0},
      {"give", "give <class name>: gives the player an entity\n", 0},
      {"give weapon_flashlight", "give: no memory for a new \"weapon_flashlight\"\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Set on each pass, including to 0, so no failure carries over from one case to the next. Only
    // the last case gets as far as needing memory.
    host.FailNextEntityAllocations(c.failAllocations);
    Console(c.command);
    // The whole output is compared, so a second message or a missing line end would fail as well.
    EXPECT_EQ(host.TakeOutput(), c.output) << c.command;
    EXPECT_EQ(gEntList.NumberOfEntities(), before) << c.command;
  }
}

// With every edict taken, a creation by name makes nothing and keeps nothing: the new entity
// is freed again, and the commands say that nothing was created.
TEST_F(WeaponServerTest, CommandsCreateNothingPastTheEntityLimit) {
  StartEngine(InProcessServerOptions());
  std::string fill;
  // Adds one command for each number still free. With a limit of 2048 and 2 entities present, that
  // makes 2046 lines, which the console receives as one text.
  for (int i = gEntList.NumberOfEntities(); i < MAX_EDICTS; ++i) fill += "ent_create weapon_flashlight\n";
  Console(fill);
  // The cases below mean nothing unless the list is exactly full, so the test stops here
  // otherwise.
  ASSERT_EQ(gEntList.NumberOfEntities(), MAX_EDICTS);
  host.TakeOutput();

  // Each output has two lines in a fixed order, the engine's reason and then the command's own
  // message. The item_suit case shows that the limit is not particular to the weapon.
  const struct {
    const char* command;
    const char* output;
  } cases[] = {
      {"ent_create weapon_flashlight",
       "engine: no free edict\nent_create: no free edict for a new \"weapon_flashlight\"; nothing was created\n"},
      {"ent_create weapon_flashlight targetname lamp",
       "engine: no free edict\nent_create: no free edict for a new \"weapon_flashlight\"; nothing was created\n"},
      {"give weapon_flashlight",
       "engine: no free edict\ngive: no free edict for a new \"weapon_flashlight\"; nothing was created\n"},
      {"give item_suit", "engine: no free edict\ngive: no free edict for a new \"item_suit\"; nothing was created\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Console(c.command);
    EXPECT_EQ(host.TakeOutput(), c.output);
    EXPECT_EQ(gEntList.NumberOfEntities(), MAX_EDICTS);
  }
  // The second case asked for this name, so finding it would mean that the refused entity had been
  // kept.
  EXPECT_EQ(gEntList.FindEntityByName(nullptr, "lamp"), nullptr);

  // Starts as None, so the value checked below must have been written by Create.
  CreateFailure why = CreateFailure::None;
  EXPECT_EQ(EntityFactoryDictionary()->Create("weapon_flashlight", &why), nullptr);
  EXPECT_EQ(why, CreateFailure::NoEdict);

  // A freed edict is taken by the next creation.
  CBaseEntity* last = gEntList.GetEntityByIndex(MAX_EDICTS - 1);
  ASSERT_NE(last, nullptr);
  UTIL_Remove(last);
  host.TakeOutput();
  Console("ent_create weapon_flashlight");
  // The limit is 2048, so the removed entity had number 2047. It was the only free number, and the
  // new weapon has to receive it.
  EXPECT_EQ(host.TakeOutput(), "Created weapon_flashlight (entity 2047)\n");
  EXPECT_EQ(gEntList.NumberOfEntities(), MAX_EDICTS);
}

}  // namespace
