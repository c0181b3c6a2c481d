// The client's decoding of entity snapshots, with the real client code and server module: any
// bytes are applied whole or rejected whole. A rejected snapshot leaves every client entity as
// it was; nothing is read outside the input (AddressSanitizer watches).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "c_basecombatweapon.h"
#include "cliententitylist.h"
#include "engine.h"

namespace {

CEngineHost* g_pHost = nullptr;

// Every client entity with its serial and, for weapons, the received fields.
std::vector<intptr_t> ClientState() {
  std::vector<intptr_t> state;
  for (int i = 0; i < MAX_CLIENT_EDICTS; ++i) {
    C_BaseEntity* entity = ClientEntityList().GetBaseEntity(i);
    if (!entity) continue;
    state.insert(state.end(), {i, ClientEntityList().GetSerialNumber(i), reinterpret_cast<intptr_t>(entity)});
    if (auto* weapon = dynamic_cast<C_BaseCombatWeapon*>(entity)) {
      state.insert(state.end(), {weapon->m_iState, weapon->m_iPrimaryAmmoType, weapon->m_iSecondaryAmmoType,
                                 weapon->m_iClip1, weapon->m_iClip2});
    }
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Never destroyed: at exit the server module's statics go before a static host would.
  g_pHost = new CEngineHost;
  EngineOptions options;
  options.args = {"engine", "-game", GAME_CONTENT_DIR, "-quiet"};
  options.clientFactory = CreateInterface;
  options.captureOutput = true;
  if (!g_pHost->Start(options)) std::abort();
  // Something for snapshots to update, replace and remove.
  g_pHost->ExecuteNow("give weapon_flashlight");
  g_pHost->ExecuteNow("ent_create weapon_flashlight");
  g_pHost->RunTick();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return -1;
  const std::vector<intptr_t> before = ClientState();
  const bool applied = g_pHost->ReceiveSnapshot(data, static_cast<int>(size));
  if (!applied && ClientState() != before) std::abort();  // a partial update
  g_pHost->TakeOutput();
  return 0;
}
