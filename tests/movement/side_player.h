// The movement tests run against either build of the shared movement code: the test binary
// links one side's code in-process, and this picks that side's player and start options.
#pragma once

#include <iomanip>

#include "engine_fixture.h"
#include "globalvars.h"
#include "hl2_gamemovement.h"

// Test suites carry the side in their names, so both binaries' tests stay apart in ctest.
#ifdef CLIENT_DLL
#define SIDE_SUITE(name) Client##name
#else
#define SIDE_SUITE(name) Server##name
#endif

#ifdef CLIENT_DLL
#include "c_baseplayer.h"
#include "cliententitylist.h"
inline EngineOptions SideOptions() { return InProcessClientOptions(); }
inline C_BasePlayer* SidePlayer() { return C_BasePlayer::GetLocalPlayer(); }
inline C_BaseEntity* SideWorld() { return ClientEntityList().GetBaseEntity(0); }
// One command as the side runs it: the client predicts it.
inline void RunSideCommand(C_BasePlayer* player, const CUserCmd& cmd) { player->PredictCommand(cmd, false); }
#else
#include "entitylist.h"
#include "player.h"
inline EngineOptions SideOptions() { return InProcessServerOptions(); }
inline CBasePlayer* SidePlayer() { return UTIL_GetLocalPlayer(); }
inline CBaseEntity* SideWorld() { return gEntList.GetEntityByIndex(0); }
// One command as the side runs it: the server's pre-think, movement and post-think.
inline void RunSideCommand(CBasePlayer* player, const CUserCmd& cmd) { player->RunCommand(cmd, false); }
#endif

// The view-bob variables and the punch suppression, back to their defaults. The side's own
// objects live as long as the test binary, so each test starts from here.
void RevertViewBobVariables();

// A bit-pattern comparison that prints both vectors on failure.
inline ::testing::AssertionResult BitsEqual(const Vector& a, const Vector& b) {
  if (BitwiseEqual(a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(9) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}
