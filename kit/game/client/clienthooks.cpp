#include "c_basehlplayer.h"
#include "client_class.h"
#include "cliententitylist.h"
#include "clientinterfaces.h"

bool ConnectClientInterfaces(CreateInterfaceFn) { return true; }

ClientClass* ClientClassListHead() { return ClientClassList(); }

bool InitClientSystems() { return true; }
void ShutdownClientSystems() {}
void RunClientFrame() {}

void WriteClientTrace(ITraceWriter& out) {
  out.BeginArray("entities");
  const CClientEntityList& list = ClientEntityList();
  for (int i = 0, last = list.GetHighestEntityIndex(); i <= last; ++i) {
    C_BaseEntity* entity = list.GetBaseEntity(i);
    if (!entity) continue;
    const ClientClass* networkClass = entity->ClientNetworkClass();
    out.BeginObject(nullptr);
    out.Int("index", i);
    out.Int("serial", list.GetSerialNumber(i));
    out.String("class", entity->GetClassname());
    out.String("networkClass", networkClass ? networkClass->GetName() : "");
    out.EndObject();
  }
  out.EndArray();
}
