// The engine's networking of entities from the server module to the client module.
//
// At connect each server network class is paired with the client network class of the same
// network name, and each send table with the receive table of the same name, property by
// property. Each tick the server's entities that changed are encoded through their send tables
// into one snapshot, which the client side decodes through the receive tables.
//
// Snapshot layout (bits, least significant first), one entry per changed entity:
//   1   another entry follows (0 ends the snapshot)
//   16  entity number
//   1   removed (then nothing more for the entry)
//   32  serial number
//   16  network class index
//   ... each flattened property of the class, in table order, in the send property's bit count
// A snapshot is applied whole or not at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dt_recv.h"
#include "dt_send.h"
#include "edict.h"
#include "tier1/bitbuf.h"

class ServerClass;
class ClientClass;
class IClientEntityList;
class IClientNetworkable;

// One leaf property of a flattened table, with the data-table properties that lead to it.
template <class Prop>
struct FlatProp {
  const Prop* prop = nullptr;
  const Prop* path[MAX_DATATABLE_DEPTH] = {};
  int depth = 0;
};

struct NetworkClass {
  ServerClass* server = nullptr;
  ClientClass* client = nullptr;
  std::vector<FlatProp<SendProp>> sendProps;
  std::vector<FlatProp<RecvProp>> recvProps;  // the same length, the same order
  int totalBits = 0;
};

class CNetworkClassTable {
 public:
  // Pairs every server class with its client class. False with the reason in `error`, naming the
  // class or property that does not match; the table is then empty.
  bool Connect(ServerClass* serverHead, ClientClass* clientHead, std::string* error);
  void Clear() { m_Classes.clear(); }

  int Count() const { return static_cast<int>(m_Classes.size()); }
  const NetworkClass& Get(int index) const { return m_Classes[index]; }
  // The index of a server class of this table, or -1.
  int Find(const ServerClass* serverClass) const;

 private:
  std::vector<NetworkClass> m_Classes;
};

// What the client side holds of each networked entity.
class CClientSnapshotState {
 public:
  struct Slot {
    IClientNetworkable* entity = nullptr;
    int serial = 0;
    int classIndex = -1;
  };

  // Forgets the entities without releasing them (the client module has released them).
  void Forget();

 private:
  friend bool DecodeSnapshot(const CNetworkClassTable&, CClientSnapshotState&, IClientEntityList*, const void*, int,
                             struct SnapshotCreateFailures*);
  Slot m_Slots[MAX_EDICTS];
};

// Entity numbers whose client entity could not be made while applying a snapshot.
struct SnapshotCreateFailures {
  static constexpr int MAX = 64;
  int entnums[MAX] = {};
  int count = 0;
  bool overflowed = false;  // more than MAX failed
};

// Decodes a snapshot and applies it whole. A snapshot that does not decode (truncated, a bad
// class index, an entity number out of range, an entity twice, an entity that the client made
// itself, data after the end) is rejected whole with a warning, leaving the client's entities
// as they were; nothing is read outside `data`. `entities` is the client's entity list.
bool DecodeSnapshot(const CNetworkClassTable& classes, CClientSnapshotState& state, IClientEntityList* entities,
                    const void* data, int bytes, SnapshotCreateFailures* failures = nullptr);

// What the server side has sent of each entity, to send only what changed.
class CServerSnapshotState {
 public:
  CServerSnapshotState();
  // Everything is sent again with the next snapshot.
  void Reset();
  void Resend(int entnum);

  // Writes an entry for each entity that changed since its last entry (new, changed, removed)
  // into `out`; entities that do not fit wait for the next snapshot. Returns the entry count.
  int Build(const CNetworkClassTable& classes, edict_t* edicts, int numEdicts, bf_write& out);

  // Largest encoding of one entity's properties.
  static constexpr int MAX_ENTITY_BYTES = 256;

 private:
  struct Sent {
    bool present = false;
    int serial = 0;
    int classIndex = -1;
    int numBits = 0;
    unsigned char data[MAX_ENTITY_BYTES] = {};
  };
  std::unique_ptr<Sent[]> m_Sent;
};

// The engine's networking between one server and one client module.
class CEngineNetworking {
 public:
  CEngineNetworking();
  // False with a warning naming what does not match.
  bool Connect(ServerClass* serverHead, ClientClass* clientHead, IClientEntityList* clientEntities);
  // Forgets the client's entities (the client module releases them at its shutdown).
  void Disconnect();
  bool IsConnected() const { return m_bConnected; }

  // Sends what changed this tick to the client.
  void Transmit(edict_t* edicts, int numEdicts);
  // The client decodes a snapshot as if the server had sent it; false when it was rejected.
  bool Receive(const void* data, int bytes);
  int LastSnapshotEntries() const { return m_nLastEntries; }

  static constexpr int MAX_SNAPSHOT_BYTES = 64 * 1024;

 private:
  CNetworkClassTable m_Classes;
  CServerSnapshotState m_ServerState;
  CClientSnapshotState m_ClientState;
  IClientEntityList* m_pClientEntities = nullptr;
  std::unique_ptr<unsigned char[]> m_Snapshot;
  int m_nLastEntries = 0;
  bool m_bConnected = false;
};
