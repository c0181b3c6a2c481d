// The player's network tables: what its own client receives of it each tick. The client's
// receive tables (c_player_network.cpp) mirror these property for property.
#include "dt_send.h"
#include "hl2_player.h"
#include "server_class.h"

namespace DT_Local {
SendTable g_SendTable;
namespace {
SendProp g_Props[3];
int BuildSendTable() {
  g_Props[0] = SendPropInt("m_bWearingSuit", NETVAR_OFFSET(CPlayerLocalData, m_bWearingSuit), 1, 1, SPROP_UNSIGNED);
  g_Props[1] = SendPropVector("m_vecPunchAngle", NETVAR_OFFSET(CPlayerLocalData, m_vecPunchAngle));
  g_Props[2] = SendPropVector("m_vecPunchAngleVel", NETVAR_OFFSET(CPlayerLocalData, m_vecPunchAngleVel));
  g_SendTable.Construct(g_Props, 3, "DT_Local");
  return 1;
}
const int g_Built = BuildSendTable();
}  // namespace
}  // namespace DT_Local

namespace DT_BasePlayer {
SendTable g_SendTable;
namespace {
SendProp g_Props[9];
int BuildSendTable() {
  g_Props[0] = SendPropDataTable("localdata", NETVAR_OFFSET(CBasePlayer, m_Local), &DT_Local::g_SendTable);
  g_Props[1] = SendPropInt("m_fEffects", NETVAR_OFFSET(CBasePlayer, m_fEffects), 4, 10, SPROP_UNSIGNED);
  g_Props[2] = SendPropInt("m_iHealth", NETVAR_OFFSET(CBasePlayer, m_iHealth));
  g_Props[3] = SendPropInt("m_lifeState", NETVAR_OFFSET(CBasePlayer, m_lifeState), 1, 3, SPROP_UNSIGNED);
  g_Props[4] = SendPropVector("m_vecOrigin", NETVAR_OFFSET(CBasePlayer, m_vecAbsOrigin));
  g_Props[5] = SendPropVector("m_vecAbsVelocity", NETVAR_OFFSET(CBasePlayer, m_vecAbsVelocity));
  g_Props[6] = SendPropVector("m_vecVelocity", NETVAR_OFFSET(CBasePlayer, m_vecVelocity));
  g_Props[7] = SendPropFloat("m_flMaxspeed", NETVAR_OFFSET(CBasePlayer, m_flMaxspeed));
  g_Props[8] = SendPropInt("m_nTickBase", NETVAR_OFFSET(CBasePlayer, m_nTickBase));
  g_SendTable.Construct(g_Props, 9, "DT_BasePlayer");
  return 1;
}
const int g_Built = BuildSendTable();
}  // namespace
}  // namespace DT_BasePlayer

namespace DT_HL2Local {
SendTable g_SendTable;
namespace {
SendProp g_Props[4];
int BuildSendTable() {
  g_Props[0] = SendPropFloat("m_flSuitPower", NETVAR_OFFSET(CHL2PlayerLocalData, m_flSuitPower), 10, 0, 0.0f, 100.0f);
  g_Props[1] =
      SendPropInt("m_bitsActiveDevices", NETVAR_OFFSET(CHL2PlayerLocalData, m_bitsActiveDevices), 4, 3, SPROP_UNSIGNED);
  g_Props[2] = SendPropFloat("m_flFlashBattery", NETVAR_OFFSET(CHL2PlayerLocalData, m_flFlashBattery));
  g_Props[3] =
      SendPropInt("m_bDisplayReticle", NETVAR_OFFSET(CHL2PlayerLocalData, m_bDisplayReticle), 1, 1, SPROP_UNSIGNED);
  g_SendTable.Construct(g_Props, 4, "DT_HL2Local");
  return 1;
}
const int g_Built = BuildSendTable();
}  // namespace
}  // namespace DT_HL2Local

namespace DT_HL2_Player {
SendTable g_SendTable;
namespace {
SendProp g_Props[3];
int BuildSendTable() {
  g_Props[0] = SendPropDataTable("baseclass", 0, &DT_BasePlayer::g_SendTable);
  g_Props[1] = SendPropDataTable("m_HL2Local", NETVAR_OFFSET(CHL2_Player, m_HL2Local), &DT_HL2Local::g_SendTable);
  g_Props[2] = SendPropInt("m_fIsSprinting", NETVAR_OFFSET(CHL2_Player, m_fIsSprinting), 1, 1, SPROP_UNSIGNED);
  g_SendTable.Construct(g_Props, 3, "DT_HL2_Player");
  return 1;
}
const int g_Built = BuildSendTable();
}  // namespace
}  // namespace DT_HL2_Player

namespace {
ServerClass g_CHL2_PlayerServerClass("CHL2_Player", &DT_HL2_Player::g_SendTable);
}  // namespace

ServerClass* CHL2_Player::ServerNetworkClass() { return &g_CHL2_PlayerServerClass; }
