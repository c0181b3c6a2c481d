// The local player's receive tables, the mirror of the server's player tables
// (player_network.cpp), and its client network class.
#include <new>

#include "c_basehlplayer.h"
#include "c_entityalloc.h"
#include "client_class.h"
#include "dt_recv.h"

namespace DT_Local {
RecvTable g_RecvTable;
namespace {
RecvProp g_Props[3];
int BuildRecvTable() {
  g_Props[0] = RecvPropInt("m_bWearingSuit", NETVAR_OFFSET(C_PlayerLocalData, m_bWearingSuit), 1, SPROP_UNSIGNED);
  g_Props[1] = RecvPropVector("m_vecPunchAngle", NETVAR_OFFSET(C_PlayerLocalData, m_vecPunchAngle));
  g_Props[2] = RecvPropVector("m_vecPunchAngleVel", NETVAR_OFFSET(C_PlayerLocalData, m_vecPunchAngleVel));
  g_RecvTable.Construct(g_Props, 3, "DT_Local");
  return 1;
}
const int g_Built = BuildRecvTable();
}  // namespace
}  // namespace DT_Local

namespace DT_BasePlayer {
RecvTable g_RecvTable;
namespace {
RecvProp g_Props[9];
int BuildRecvTable() {
  g_Props[0] = RecvPropDataTable("localdata", NETVAR_OFFSET(C_BasePlayer, m_Local), 0, &DT_Local::g_RecvTable);
  g_Props[1] = RecvPropInt("m_fEffects", NETVAR_OFFSET(C_BasePlayer, m_fEffects), 4, SPROP_UNSIGNED);
  g_Props[2] = RecvPropInt("m_iHealth", NETVAR_OFFSET(C_BasePlayer, m_iHealth));
  g_Props[3] = RecvPropInt("m_lifeState", NETVAR_OFFSET(C_BasePlayer, m_lifeState), 1, SPROP_UNSIGNED);
  g_Props[4] = RecvPropVector("m_vecOrigin", NETVAR_OFFSET(C_BasePlayer, m_vecAbsOrigin));
  g_Props[5] = RecvPropVector("m_vecAbsVelocity", NETVAR_OFFSET(C_BasePlayer, m_vecAbsVelocity));
  g_Props[6] = RecvPropVector("m_vecVelocity", NETVAR_OFFSET(C_BasePlayer, m_vecVelocity));
  g_Props[7] = RecvPropFloat("m_flMaxspeed", NETVAR_OFFSET(C_BasePlayer, m_flMaxspeed));
  g_Props[8] = RecvPropInt("m_nTickBase", NETVAR_OFFSET(C_BasePlayer, m_nTickBase));
  g_RecvTable.Construct(g_Props, 9, "DT_BasePlayer");
  return 1;
}
const int g_Built = BuildRecvTable();
}  // namespace
}  // namespace DT_BasePlayer

namespace DT_HL2Local {
RecvTable g_RecvTable;
namespace {
RecvProp g_Props[4];
int BuildRecvTable() {
  g_Props[0] = RecvPropFloat("m_flSuitPower", NETVAR_OFFSET(C_HL2PlayerLocalData, m_flSuitPower));
  g_Props[1] =
      RecvPropInt("m_bitsActiveDevices", NETVAR_OFFSET(C_HL2PlayerLocalData, m_bitsActiveDevices), 4, SPROP_UNSIGNED);
  g_Props[2] = RecvPropFloat("m_flFlashBattery", NETVAR_OFFSET(C_HL2PlayerLocalData, m_flFlashBattery));
  g_Props[3] =
      RecvPropInt("m_bDisplayReticle", NETVAR_OFFSET(C_HL2PlayerLocalData, m_bDisplayReticle), 1, SPROP_UNSIGNED);
  g_RecvTable.Construct(g_Props, 4, "DT_HL2Local");
  return 1;
}
const int g_Built = BuildRecvTable();
}  // namespace
}  // namespace DT_HL2Local

namespace DT_HL2_Player {
RecvTable g_RecvTable;
namespace {
RecvProp g_Props[3];
int BuildRecvTable() {
  g_Props[0] = RecvPropDataTable("baseclass", 0, 0, &DT_BasePlayer::g_RecvTable);
  g_Props[1] = RecvPropDataTable("m_HL2Local", NETVAR_OFFSET(C_BaseHLPlayer, m_HL2Local), 0, &DT_HL2Local::g_RecvTable);
  g_Props[2] = RecvPropInt("m_fIsSprinting", NETVAR_OFFSET(C_BaseHLPlayer, m_fIsSprinting), 1, SPROP_UNSIGNED);
  g_RecvTable.Construct(g_Props, 3, "DT_HL2_Player");
  return 1;
}
const int g_Built = BuildRecvTable();
}  // namespace
}  // namespace DT_HL2_Player

namespace {
ClientClass g_C_BaseHLPlayerClientClass("CHL2_Player", C_BaseHLPlayer::CreateNetworked, nullptr,
                                        &DT_HL2_Player::g_RecvTable);
}  // namespace

ClientClass* C_BaseHLPlayer::ClientNetworkClass() { return &g_C_BaseHLPlayerClientClass; }

IClientNetworkable* C_BaseHLPlayer::CreateNetworked(int entnum, int serialNum) {
  void* mem = AllocateClientEntity(sizeof(C_BaseHLPlayer));
  if (!mem) return nullptr;
  auto* player = new (mem) C_BaseHLPlayer;
  player->SetupNetworkedEntity(entnum, serialNum);
  return player;
}
