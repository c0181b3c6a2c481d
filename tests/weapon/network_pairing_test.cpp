// Pairing of server and client network classes at connect: by network name, table by table,
// property by property; a mismatch names the class or property.
#include <gtest/gtest.h>

#include <string>

#include "client_class.h"
#include "dt_recv.h"
#include "dt_send.h"
#include "networking.h"
#include "server_class.h"

namespace {

// Serves just to give the properties real offsets.
struct Object {
  int a;
  int b;
};

IClientNetworkable* CreateNothing(int, int) { return nullptr; }

// One server class "CThing" over DT_Thing { "baseclass" -> DT_Base { a, b } }, and a client
// side that a case may spoil.
class PairingTest : public ::testing::Test {
 public:
  // Sets again everything that a case of the mismatch test spoils, which is why that test can call
  // it before each case. A new case that changes some other field needs that field restored here
  // too.
  void SetUp() override {
    m_SendBase[0] = SendPropInt("a", offsetof(Object, a));
    // Seven bits without a sign hold 0 to 127. Together with the 32 bits of "a" they make the
    // total that Connect checks.
    m_SendBase[1] = SendPropInt("b", offsetof(Object, b), 4, 7, SPROP_UNSIGNED);
    m_SendBaseTable.Construct(m_SendBase, 2, "DT_Base");
    m_Send[0] = SendPropDataTable("baseclass", 0, &m_SendBaseTable);
    m_SendTable.Construct(m_Send, 1, "DT_Thing");
    m_RecvBase[0] = RecvPropInt("a", offsetof(Object, a));
    m_RecvBase[1] = RecvPropInt("b", offsetof(Object, b));
    m_RecvBaseTable.Construct(m_RecvBase, 2, "DT_Base");
    m_Recv[0] = RecvPropDataTable("baseclass", 0, 0, &m_RecvBaseTable);
    m_RecvTable.Construct(m_Recv, 1, "DT_Thing");
    // Cutting both lists after their first class leaves Connect exactly one class on each side to
    // pair.
    m_Server.m_pNext = nullptr;
    m_Client.m_pNetworkName = "CThing";
    m_Client.m_pRecvTable = &m_RecvTable;
    m_Client.m_pNext = nullptr;
  }

  // Returns the pairing error, or an empty string when the sides pair. It checks the table both
  // ways: one class at index 0 after success, none after a failure.
  std::string Connect() {
    std::string error;
    CNetworkClassTable table;
    if (table.Connect(&m_Server, &m_Client, &error)) {
      EXPECT_EQ(table.Count(), 1);
      // The properties are counted flattened: "a" and "b" from DT_Base, without an entry for the
      // "baseclass" table that leads to them.
      EXPECT_EQ(table.Get(0).sendProps.size(), 2u);
      EXPECT_EQ(table.Get(0).totalBits, 32 + 7);
      EXPECT_EQ(table.Find(&m_Server), 0);
      return "";
    }
    EXPECT_EQ(table.Count(), 0);
    return error;
  }

  // Public, because the spoiling functions reach these through a PairingTest&, which the test's
  // derived class could not do with protected members.
  SendProp m_SendBase[2], m_Send[1];
  SendTable m_SendBaseTable, m_SendTable;
  RecvProp m_RecvBase[2], m_Recv[1];
  RecvTable m_RecvBaseTable, m_RecvTable;
  ServerClass m_Server{"CThing", &m_SendTable};
  ClientClass m_Client{"CThing", CreateNothing, nullptr, &m_RecvTable};
};

// The baseline for the cases below: unspoiled sides pair, so an error there comes from the
// spoiling.
TEST_F(PairingTest, MatchingSidesPair) { EXPECT_EQ(Connect(), ""); }

TEST_F(PairingTest, MismatchNamesTheClassOrProperty) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and get the fixture as their
    // argument.
    void (*spoil)(PairingTest&);
    const char* error;
  } cases[] = {
      {"no client class", [](PairingTest& t) { t.m_Client.m_pNetworkName = "COther"; },
       "the client has no network class \"CThing\""},
      {"receive table of another name", [](PairingTest& t) { t.m_RecvTable.m_pNetTableName = "DT_Other"; },
       "network class \"CThing\": send table \"DT_Thing\" meets receive table \"DT_Other\""},
      {"nested table of another name", [](PairingTest& t) { t.m_RecvBaseTable.m_pNetTableName = "DT_Other"; },
       "network class \"CThing\": send table \"DT_Base\" meets receive table \"DT_Other\""},
      {"property of another name", [](PairingTest& t) { t.m_RecvBase[1].m_pVarName = "c"; },
       "network class \"CThing\": property \"b\" of table \"DT_Base\" does not match the client's"},
      {"property of another kind", [](PairingTest& t) { t.m_RecvBase[0].m_RecvType = DPT_DataTable; },
       "network class \"CThing\": property \"a\" of table \"DT_Base\" does not match the client's"},
      {"property missing on the client", [](PairingTest& t) { t.m_RecvBaseTable.m_nProps = 1; },
       "network class \"CThing\": property \"b\" of table \"DT_Base\" is not on both sides"},
      {"send table not built", [](PairingTest& t) { t.m_SendTable = SendTable(); },
       "network class \"CThing\" has no send table"},
      {"no receive table", [](PairingTest& t) { t.m_Client.m_pRecvTable = nullptr; },
       "network class \"CThing\": the client has no receive table for \"DT_Thing\""},
      {"a table inside itself",
       [](PairingTest& t) {
         // Both sides have to loop. With one alone, DT_Thing would meet DT_Base and the differing
         // names would be reported instead of the depth.
         t.m_Send[0].m_pDataTable = &t.m_SendTable;
         t.m_Recv[0].m_pDataTable = &t.m_RecvTable;
       },
       "network class \"CThing\": table \"DT_Thing\" is nested too deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the previous case's damage, so each error has a single cause.
    SetUp();
    c.spoil(*this);
    EXPECT_EQ(Connect(), c.error) << c.what;
  }
}

}  // namespace
