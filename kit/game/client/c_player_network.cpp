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
// Offsets here count from the start of C_PlayerLocalData, not of the player. The "localdata" entry
// of DT_BasePlayer adds the place of m_Local, so the two only work together.
RecvProp g_Props[] = {
    RecvPropInt("m_bWearingSuit", NETVAR_OFFSET(C_PlayerLocalData, m_bWearingSuit), 1, SPROP_UNSIGNED),
    RecvPropVector("m_vecPunchAngle", NETVAR_OFFSET(C_PlayerLocalData, m_vecPunchAngle)),
    RecvPropVector("m_vecPunchAngleVel", NETVAR_OFFSET(C_PlayerLocalData, m_vecPunchAngleVel)),
};
// Fills the table during static initialisation. Statics of one file are initialised from top to
// bottom, so each nested table is set up before the table that points to it; keep that order when
// adding one.
const bool g_Built = SetUpRecvTable(g_RecvTable, g_Props, "DT_Local");
}  // namespace
}  // namespace DT_Local

namespace DT_BasePlayer {
RecvTable g_RecvTable;
namespace {
// A prop's name need not be that of the member it fills: "m_vecOrigin" is stored in
// m_vecAbsOrigin. Change the string only together with the server's table.
RecvProp g_Props[] = {
    RecvPropDataTable("localdata", NETVAR_OFFSET(C_BasePlayer, m_Local), 0, &DT_Local::g_RecvTable),
    RecvPropInt("m_fEffects", NETVAR_OFFSET(C_BasePlayer, m_fEffects), 4, SPROP_UNSIGNED),
    RecvPropInt("m_iHealth", NETVAR_OFFSET(C_BasePlayer, m_iHealth)),
    RecvPropInt("m_lifeState", NETVAR_OFFSET(C_BasePlayer, m_lifeState), 1, SPROP_UNSIGNED),
    RecvPropVector("m_vecOrigin", NETVAR_OFFSET(C_BasePlayer, m_vecAbsOrigin)),
    RecvPropVector("m_vecAbsVelocity", NETVAR_OFFSET(C_BasePlayer, m_vecAbsVelocity)),
    RecvPropVector("m_vecVelocity", NETVAR_OFFSET(C_BasePlayer, m_vecVelocity)),
    RecvPropFloat("m_flMaxspeed", NETVAR_OFFSET(C_BasePlayer, m_flMaxspeed)),
    RecvPropInt("m_nTickBase", NETVAR_OFFSET(C_BasePlayer, m_nTickBase)),
};
const bool g_Built = SetUpRecvTable(g_RecvTable, g_Props, "DT_BasePlayer");
}  // namespace
}  // namespace DT_BasePlayer

namespace DT_HL2Local {
RecvTable g_RecvTable;
namespace {
RecvProp g_Props[] = {
    RecvPropFloat("m_flSuitPower", NETVAR_OFFSET(C_HL2PlayerLocalData, m_flSuitPower)),
    RecvPropInt("m_bitsActiveDevices", NETVAR_OFFSET(C_HL2PlayerLocalData, m_bitsActiveDevices), 4, SPROP_UNSIGNED),
    RecvPropFloat("m_flFlashBattery", NETVAR_OFFSET(C_HL2PlayerLocalData, m_flFlashBattery)),
    RecvPropInt("m_bDisplayReticle", NETVAR_OFFSET(C_HL2PlayerLocalData, m_bDisplayReticle), 1, SPROP_UNSIGNED),
};
const bool g_Built = SetUpRecvTable(g_RecvTable, g_Props, "DT_HL2Local");
}  // namespace
}  // namespace DT_HL2Local

namespace DT_HL2_Player {
RecvTable g_RecvTable;
namespace {
// The base table sits at offset 0 because C_BasePlayer is the only base of C_BaseHLPlayer, so
// offsets measured in the base hold in the derived object too.
RecvProp g_Props[] = {
    RecvPropDataTable("baseclass", 0, 0, &DT_BasePlayer::g_RecvTable),
    RecvPropDataTable("m_HL2Local", NETVAR_OFFSET(C_BaseHLPlayer, m_HL2Local), 0, &DT_HL2Local::g_RecvTable),
    RecvPropInt("m_fIsSprinting", NETVAR_OFFSET(C_BaseHLPlayer, m_fIsSprinting), 1, SPROP_UNSIGNED),
};
const bool g_Built = SetUpRecvTable(g_RecvTable, g_Props, "DT_HL2_Player");
}  // namespace
}  // namespace DT_HL2_Player

namespace {
// The constructor links this record into the module's class list, which is how the engine finds
// the factory and the table. There is no event factory, hence the null.
ClientClass g_C_BaseHLPlayerClientClass("CHL2_Player", C_BaseHLPlayer::CreateNetworked, nullptr,
                                        &DT_HL2_Player::g_RecvTable);
}  // namespace

ClientClass* C_BaseHLPlayer::ClientNetworkClass() { return &g_C_BaseHLPlayerClientClass; }

// Runs when the engine has to make the player. Without memory it returns null before anything is
// constructed or entered under the entity number.
IClientNetworkable* C_BaseHLPlayer::CreateNetworked(int entnum, int serialNum) {
  void* mem = AllocateClientEntity(sizeof(C_BaseHLPlayer));
  if (!mem) return nullptr;
  auto* player = new (mem) C_BaseHLPlayer;
  player->SetupNetworkedEntity(entnum, serialNum);
  return player;
}
