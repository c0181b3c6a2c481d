// The player's network tables: what its own client receives of it each tick. The client's
// receive tables (c_player_network.cpp) mirror these property for property.
#include "dt_send.h"
#include "hl2_player.h"
#include "server_class.h"

namespace DT_Local {
SendTable g_SendTable;
namespace {
// These offsets count from the start of CPlayerLocaldata's object, not from the player; the
// localdata entry of DT_BasePlayer supplies the offset of m_Local.
SendProp g_Props[] = {
    SendPropInt("m_bWearingSuit", NETVAR_OFFSET(CPlayerLocalData, m_bWearingSuit), 1, 1, SPROP_UNSIGNED),
    SendPropVector("m_vecPunchAngle", NETVAR_OFFSET(CPlayerLocalData, m_vecPunchAngle)),
    SendPropVector("m_vecPunchAngleVel", NETVAR_OFFSET(CPlayerLocalData, m_vecPunchAngleVel)),
};
// The initializer is run for its effect, filling g_SendTable at start-up. It has to stand below
// g_Props, because objects in one source file are initialized from top to bottom.
const bool g_Built = SetUpSendTable(g_SendTable, g_Props, "DT_Local");
}  // namespace
}  // namespace DT_Local

namespace DT_BasePlayer {
SendTable g_SendTable;
namespace {
// Inherited members such as m_iHealth are listed with offsets from CBasePlayer, so one base
// address serves the whole table.
SendProp g_Props[] = {
    SendPropDataTable("localdata", NETVAR_OFFSET(CBasePlayer, m_Local), &DT_Local::g_SendTable),
    SendPropInt("m_fEffects", NETVAR_OFFSET(CBasePlayer, m_fEffects), 4, 10, SPROP_UNSIGNED),
    SendPropInt("m_iHealth", NETVAR_OFFSET(CBasePlayer, m_iHealth)),
    SendPropInt("m_lifeState", NETVAR_OFFSET(CBasePlayer, m_lifeState), 1, 3, SPROP_UNSIGNED),
    SendPropVector("m_vecOrigin", NETVAR_OFFSET(CBasePlayer, m_vecAbsOrigin)),
    SendPropVector("m_vecAbsVelocity", NETVAR_OFFSET(CBasePlayer, m_vecAbsVelocity)),
    SendPropVector("m_vecVelocity", NETVAR_OFFSET(CBasePlayer, m_vecVelocity)),
    SendPropFloat("m_flMaxspeed", NETVAR_OFFSET(CBasePlayer, m_flMaxspeed)),
    SendPropInt("m_nTickBase", NETVAR_OFFSET(CBasePlayer, m_nTickBase)),
};
const bool g_Built = SetUpSendTable(g_SendTable, g_Props, "DT_BasePlayer");
}  // namespace
}  // namespace DT_BasePlayer

namespace DT_HL2Local {
SendTable g_SendTable;
namespace {
// The suit power is declared with the range 0 to 100, the same range that Spawn, DrainSuitPower
// and the saved-game limits work with; a new maximum has to be changed here too.
SendProp g_Props[] = {
    SendPropFloat("m_flSuitPower", NETVAR_OFFSET(CHL2PlayerLocalData, m_flSuitPower), 10, 0, 0.0f, 100.0f),
    SendPropInt("m_bitsActiveDevices", NETVAR_OFFSET(CHL2PlayerLocalData, m_bitsActiveDevices), 4, 3, SPROP_UNSIGNED),
    SendPropFloat("m_flFlashBattery", NETVAR_OFFSET(CHL2PlayerLocalData, m_flFlashBattery)),
    SendPropInt("m_bDisplayReticle", NETVAR_OFFSET(CHL2PlayerLocalData, m_bDisplayReticle), 1, 1, SPROP_UNSIGNED),
};
const bool g_Built = SetUpSendTable(g_SendTable, g_Props, "DT_HL2Local");
}  // namespace
}  // namespace DT_HL2Local

namespace DT_HL2_Player {
SendTable g_SendTable;
namespace {
// Offset 0 for baseclass relies on the CBasePlayer part starting where the CHL2_Player object
// starts, so the offsets in DT_BasePlayer hold unchanged.
SendProp g_Props[] = {
    SendPropDataTable("baseclass", 0, &DT_BasePlayer::g_SendTable),
    SendPropDataTable("m_HL2Local", NETVAR_OFFSET(CHL2_Player, m_HL2Local), &DT_HL2Local::g_SendTable),
    SendPropInt("m_fIsSprinting", NETVAR_OFFSET(CHL2_Player, m_fIsSprinting), 1, 1, SPROP_UNSIGNED),
};
const bool g_Built = SetUpSendTable(g_SendTable, g_Props, "DT_HL2_Player");
}  // namespace
}  // namespace DT_HL2_Player

namespace {
// Ties the network class name to the outermost table, from which the three others are reached.
ServerClass g_CHL2_PlayerServerClass("CHL2_Player", &DT_HL2_Player::g_SendTable);
}  // namespace

ServerClass* CHL2_Player::ServerNetworkClass() { return &g_CHL2_PlayerServerClass; }
