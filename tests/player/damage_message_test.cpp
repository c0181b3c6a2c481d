// The "Damage" user message of the client-state update: when it is sent, its 18 bytes, and
// what the player's damage fields hold afterwards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gamerules.h"
#include "player_fixture.h"
#include "recipientfilter.h"
#include "tier1/bitbuf.h"
#include "usermessages.h"

namespace {

struct DamageMessageFields {
  int saved;
  int taken;
  int types;
  Vector origin;
};

DamageMessageFields Decode(const std::string& hex) {
  unsigned char data[18] = {};
  EXPECT_EQ(hex.size(), 36u) << hex;
  for (size_t i = 0; i < sizeof(data) && 2 * i + 1 < hex.size(); ++i) {
    data[i] = static_cast<unsigned char>(std::strtoul(hex.substr(2 * i, 2).c_str(), nullptr, 16));
  }
  bf_read msg(data, sizeof(data));
  DamageMessageFields f;
  f.saved = msg.ReadByte();
  f.taken = msg.ReadByte();
  f.types = msg.ReadLong();
  f.origin.x = msg.ReadFloat();
  f.origin.y = msg.ReadFloat();
  f.origin.z = msg.ReadFloat();
  EXPECT_FALSE(msg.IsOverflowed());
  return f;
}

class DamageReport : public PlayerTest {
 protected:
  // One update at the time; the message's hex, "" when none was sent.
  std::string Update(float curtime = 1.0f) {
    SetTime(curtime, 0.015f);
    player->UpdateClientState();
    return DamageMessage(TakeEvents());
  }
};

TEST_F(DamageReport, NothingToReportSendsNothing) {
  EXPECT_EQ(Update(), "");
  player->m_bitsDamageType = player->m_bitsHUDDamage = DMG_POISON;
  EXPECT_EQ(Update(), "");
}

TEST_F(DamageReport, LayoutIsSavedTakenTypesAndOrigin) {
  player->m_DmgSave = 7.0f;
  player->m_DmgTake = 12.9f;
  player->m_bitsDamageType = DMG_BURN | DMG_BULLET;
  player->m_DmgOrigin = Vector(1.5f, -2.25f, 1e30f);
  const std::string hex = Update();
  // 07 0c, then 0x00000008 least significant byte first, then the three floats' patterns.
  EXPECT_EQ(hex.substr(0, 12), "070c08000000");
  const DamageMessageFields f = Decode(hex);
  EXPECT_EQ(f.saved, 7);
  EXPECT_EQ(f.taken, 12);
  EXPECT_EQ(f.types, DMG_BURN);  // bullets are not shown
  EXPECT_TRUE(BitwiseEqual(f.origin, Vector(1.5f, -2.25f, 1e30f)));
  EXPECT_EQ(player->m_DmgTake, 0.0f);
  EXPECT_EQ(player->m_DmgSave, 0.0f);
  EXPECT_EQ(player->m_bitsHUDDamage, DMG_BURN | DMG_BULLET);
}

TEST_F(DamageReport, AmountsAreClampedAndTruncated) {
  const struct {
    float saved;
    float taken;
    int sentSaved;
    int sentTaken;
  } cases[] = {{-5.0f, 300.7f, 0, 255}, {300.7f, -5.0f, 255, 0}, {12.9f, 0.5f, 12, 0}, {255.0f, 254.99f, 255, 254}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", taken " << c.taken);
    player->m_DmgSave = c.saved;
    player->m_DmgTake = c.taken;
    const DamageMessageFields f = Decode(Update());
    EXPECT_EQ(f.saved, c.sentSaved) << c.saved;
    EXPECT_EQ(f.taken, c.sentTaken) << c.taken;
  }
}

// The time since poison last hurt is taken and compared in float: rows where double precision,
// or a double 0.1, would answer otherwise.
TEST_F(DamageReport, PoisonIsShownForATenthOfASecondAfterItLastHurt) {
  const struct {
    const char* what;
    float tbdPrev;
    float curtime;
    bool shown;
  } cases[] = {
      {"at once", 2.0f, 2.0f, true},
      {"0.1 later", 2.0f, 2.0f + 0.1f, true},
      {"0.11 later", 2.0f, 2.0f + 0.11f, false},
      {"5 later", 2.0f, 7.0f, false},
      // 0.1f is above the double 0.1.
      {"from 0 to 0.1f", 0.0f, 0.1f, true},
      {"from 0 to the float after 0.1f", 0.0f, 0x1.99999cp-4f, false},
      // The exact difference, 0.1f + 0x1p-29, rounds to 0.1f in float.
      {"a difference that rounds down to 0.1f", 0x1.8p-28f, 0x1.99999cp-4f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player->m_tbdPrev = c.tbdPrev;
    player->m_bitsDamageType = DMG_POISON;
    player->m_bitsHUDDamage = 0;
    const DamageMessageFields f = Decode(Update(c.curtime));
    EXPECT_EQ(f.types, c.shown ? DMG_POISON : 0);
    EXPECT_EQ(player->m_bitsDamageType, DMG_POISON);  // time-based: kept
  }
}

// Only the player's own client hears of its damage, and the message must arrive.
TEST_F(DamageReport, GoesReliablyToThePlayersClient) {
  Tick();  // delivers the spawn's "ResetHUD", so that only this update's message waits
  ASSERT_TRUE(host.QueuedUserMessages().empty());
  player->m_DmgTake = 5.0f;
  ASSERT_NE(Update(), "");
  const std::vector<CEngineHost::QueuedUserMessage> queued = host.QueuedUserMessages();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].name, "Damage");
  EXPECT_TRUE(queued[0].reliable);
  Tick();
  EXPECT_TRUE(host.QueuedUserMessages().empty());
}

TEST_F(DamageReport, TypesThatDoNotLastBringOneMoreEmptyMessage) {
  player->m_DmgTake = 10.0f;
  player->m_bitsDamageType = DMG_BURN | DMG_ACID;
  Decode(Update());
  EXPECT_EQ(player->m_bitsDamageType, DMG_ACID);
  const DamageMessageFields again = Decode(Update());
  EXPECT_EQ(again.taken, 0);
  EXPECT_EQ(again.saved, 0);
  EXPECT_EQ(again.types, DMG_ACID);
  EXPECT_EQ(Update(), "");
  EXPECT_EQ(Update(), "");
}

// The HUD hears of the damage before the battery step can switch the light off.
TEST_F(DamageReport, ComesBeforeTheBatteryRunsOut) {
  Console("ent_create logic_playerproxy");
  player->AddEffectFlags(EF_DIMLIGHT);
  player->m_HL2Local.m_flFlashBattery = 0.00001f;
  player->m_DmgTake = 3.0f;
  TakeEvents();
  SetTime(1.0f, 0.015f);
  player->UpdateClientState();
  const std::vector<std::string> events = TakeEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].rfind("usermessage Damage ", 0), 0u) << events[0];
  EXPECT_EQ(events[1], "sound HL2Player.FlashLightOff 1");
  EXPECT_EQ(events[2], "output OnFlashlightOff 1");
}

TEST_F(DamageReport, HurtmeFillsTheFieldsAndTheNextCommandReports) {
  Console("hurtme 5");
  EXPECT_EQ(player->m_DmgTake, 0.0f);  // a cheat
  Console("sv_cheats 1");
  Console("hurtme 12.9");
  EXPECT_EQ(player->m_DmgTake, 12.9f);
  EXPECT_EQ(player->GetHealth(), 87);
  Tick();
  const Json trace = Trace();
  EXPECT_EQ(trace["server.health"].AsInt(), 87);
  // The first tick also carries the spawn's reset of the HUD.
  ASSERT_EQ(trace["events"].size(), 2u);
  EXPECT_EQ(trace["events.0.type"].AsString(), "usermessage");
  EXPECT_EQ(trace["events.0.name"].AsString(), "ResetHUD");
  EXPECT_EQ(trace["events.1.type"].AsString(), "usermessage");
  EXPECT_EQ(trace["events.1.name"].AsString(), "Damage");
  EXPECT_EQ(Decode(trace["events.1.bytes"].AsString()).taken, 12);

  TakeEvents();
  Console("hurtme abc");
  Console("hurtme -1");
  EXPECT_EQ(player->m_DmgTake, 0.0f);
  EXPECT_EQ(player->GetHealth(), 87);
}

TEST_F(DamageReport, MalformedMessagesAreRefusedWithAWarning) {
  CSingleUserRecipientFilter user(player);
  const struct {
    const char* what;
    void (*write)(const IRecipientFilter&);
    const char* warning;
  } cases[] = {
      {"unregistered",
       [](const IRecipientFilter& f) {
         UserMessageBegin(f, "NoSuchMessage");
         WRITE_BYTE(1);
         MessageEnd();
       },
       "unregistered message \"NoSuchMessage\""},
      {"short",
       [](const IRecipientFilter& f) {
         UserMessageBegin(f, "Damage");
         WRITE_BYTE(1);
         MessageEnd();
       },
       "\"Damage\" has 1 bytes, not 18; not sent"},
      {"nested",
       [](const IRecipientFilter& f) {
         UserMessageBegin(f, "Damage");
         UserMessageBegin(f, "Damage");
         MessageEnd();
         MessageEnd();
       },
       "neither is sent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.TakeOutput();
    c.write(user);
    const std::string output = host.TakeOutput();
    EXPECT_NE(output.find(c.warning), std::string::npos) << c.what << ": " << output;
    EXPECT_EQ(output.find("usermessage"), std::string::npos) << c.what;
  }
}

}  // namespace
