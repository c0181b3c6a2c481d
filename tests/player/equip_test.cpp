// Putting on the suit: the flags it sets, the model cache's lock around it, and its callers
// (the pick-up's touch, the give command, the cheat impulse).
#include <gtest/gtest.h>

#include "datacache/imdlcache.h"
#include "entitylist.h"
#include "hl2_convars.h"
#include "items.h"
#include "player_fixture.h"
#include "serverinterfaces.h"

namespace {

// Sees the player's suit flags as each lock call finds them, on the way to the engine's cache.
class LockRecorder final : public IMDLCache {
 public:
  // Owns none of the three; they must outlive the recorder.
  LockRecorder(IMDLCache* real, const CHL2_Player* player, const CEngineHost* host)
      : m_pReal(real), m_pPlayer(player), m_pHost(host) {}
  // Forwards before it logs, while EndLock logs before it forwards, so both entries are taken with
  // this lock held and show it in the depth: 1 for a single lock.
  void BeginLock() override {
    m_pReal->BeginLock();
    log += Flags("begin");
  }
  void EndLock() override {
    log += Flags("end");
    m_pReal->EndLock();
  }
  bool GetModelBounds(const char* modelName, Vector& mins, Vector& maxs) override {
    return m_pReal->GetModelBounds(modelName, mins, maxs);
  }
  std::string log;

 private:
  std::string Flags(const char* call) const {
    return std::string(call) + "(depth " + std::to_string(m_pHost->ModelCacheLockDepth()) + ", suit " +
           std::to_string(m_pPlayer->IsSuitEquipped()) + ", reticle " +
           std::to_string(m_pPlayer->m_HL2Local.m_bDisplayReticle.Get()) + ") ";
  }
  IMDLCache* m_pReal;
  const CHL2_Player* m_pPlayer;
  const CEngineHost* m_pHost;
};

class SuitEquip : public PlayerTest {
 protected:
  int CountItems() {
    int count = 0;
    for (CItem* item = CItem::FirstItem(); item; item = item->NextItem()) ++count;
    return count;
  }
};

// A store made outside the lock would show as a flag already 1 at begin or still 0 at end.
TEST_F(SuitEquip, HoldsTheModelCacheLockOverBothStores) {
  LockRecorder recorder(mdlcache, player, &host);
  // The recorder lives on this test's stack, so the global pointer must be put back before the
  // test ends; no assertion stands in between that could return early.
  IMDLCache* saved = mdlcache;
  mdlcache = &recorder;
  player->PutOnSuit(true);
  mdlcache = saved;
  EXPECT_EQ(recorder.log, "begin(depth 1, suit 0, reticle 0) end(depth 1, suit 1, reticle 1) ");
  EXPECT_EQ(host.ModelCacheLockDepth(), 0);
}

// Each argument gets a freshly started player. The second call passes the opposite argument: once
// the suit is worn, it may neither store nor announce anything.
TEST_F(SuitEquip, EitherArgumentDoesTheSameAndASecondCallChangesNothing) {
  for (bool playEffects : {false, true}) {
    SCOPED_TRACE(playEffects ? "with effects" : "without effects");
    host.Shutdown();
    StartPlayer({});
    player->PutOnSuit(playEffects);
    EXPECT_TRUE(player->IsSuitEquipped());
    EXPECT_TRUE(player->m_HL2Local.m_bDisplayReticle);
    EXPECT_EQ(player->m_flAdmireGlovesAnimTime, 0.0f);
    TakeNotifications();
    player->PutOnSuit(!playEffects);
    EXPECT_EQ(TakeNotifications(), 0);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
  }
}

// The suit is on as soon as the command returns; the tick is there to bring a trace that shows it.
TEST_F(SuitEquip, GiveItemSuitPutsItOnAndLeavesNoItem) {
  Console("give item_suit");
  EXPECT_TRUE(player->IsSuitEquipped());
  EXPECT_EQ(CountItems(), 0);
  Tick();
  EXPECT_TRUE(Trace()["server.wearingSuit"].AsBool());
}

TEST_F(SuitEquip, GiveRefusesAnUnknownClassAndCreatesNothing) {
  const int before = gEntList.NumberOfEntities();
  host.TakeOutput();
  Console("give item_nothing");
  EXPECT_NE(host.TakeOutput().find("give: unknown entity class \"item_nothing\""), std::string::npos);
  EXPECT_EQ(gEntList.NumberOfEntities(), before);
  // The class is a known one this time, so the failed allocation is what makes the command refuse.
  host.FailNextEntityAllocations(1);
  Console("give item_suit");
  EXPECT_NE(host.TakeOutput().find("give: no memory"), std::string::npos);
  EXPECT_FALSE(player->IsSuitEquipped());
}

// The first tick leaves the suit alone. Moved to within 10 units of it along each axis, the player
// touches it in the next tick, which puts the suit on and removes the item.
TEST_F(SuitEquip, TouchingThePickUpPutsTheSuitOnOnce) {
  Console("ent_create item_suit origin \"100 0 0\"");
  ASSERT_EQ(CountItems(), 1);
  Tick();
  EXPECT_FALSE(player->IsSuitEquipped());
  player->SetAbsOrigin(Vector(90.0f, 10.0f, -5.0f));
  Tick();
  EXPECT_TRUE(player->IsSuitEquipped());
  EXPECT_EQ(CountItems(), 0);

  // A second suit is left lying while the first is worn.
  Console("ent_create item_suit origin \"90 0 0\"");
  Tick();
  EXPECT_EQ(CountItems(), 1);
}

TEST_F(SuitEquip, CheatImpulseNeedsCheats) {
  Console("impulse 101");
  // The refused impulse gets its own tick, so that it is used up before cheats are on and only the
  // second one can give the suit.
  Tick();
  EXPECT_FALSE(player->IsSuitEquipped());
  Console("sv_cheats 1");
  Console("impulse 101");
  Tick();
  EXPECT_TRUE(player->IsSuitEquipped());
  EXPECT_TRUE(player->m_HL2Local.m_bDisplayReticle);
}

TEST_F(SuitEquip, SpawnSetsWalkSpeedAndTheSuitTheNormalSpeed) {
  EXPECT_EQ(player->m_flMaxspeed, 150.0f);
  player->PutOnSuit(false);
  // The speed is read after this call, which settles it for a player with the suit: 190 in place
  // of 150.
  player->EndSprint();
  EXPECT_EQ(player->m_flMaxspeed, 190.0f);
}

}  // namespace
