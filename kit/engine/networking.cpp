/*
 * Pairs the server's network classes with the client's, then carries entity changes across as a
 * bit stream. CNetworkClassTable::Connect must succeed first: it flattens the paired tables into
 * two parallel lists that encoder and decoder both walk, so no property names or sizes travel in
 * the stream. Transmit has Build compare entities with the bytes last written for them and put the
 * differences into a buffer, which DecodeSnapshot checks in one pass and applies in a second. What
 * the client could not take is marked in the server's record, so that a later Build writes it
 * again.
 */
#include "networking.h"

#include <cstdio>
#include <cstring>

#include "client_class.h"
#include "icliententitylist.h"
#include "iclientnetworkable.h"
#include "iservernetworkable.h"
#include "server_class.h"
#include "tier0/dbg.h"

namespace {

constexpr int kEntityNumberBits = 16;
constexpr int kSerialBits = 32;
constexpr int kClassIndexBits = 16;
constexpr int kEntryHeaderBits = 1 + kEntityNumberBits + 1 + kSerialBits + kClassIndexBits;

// The empty defaults go unread when the format has fewer than three places. Text past 511
// characters is cut off.
std::string Format(const char* fmt, const char* a, const char* b = "", const char* c = "") {
  char text[512];
  snprintf(text, sizeof(text), fmt, a, b, c);
  return text;
}

const char* NameOr(const char* name, const char* fallback) { return name ? name : fallback; }

// Walks a send table and its receive table side by side, flattening both.
class CTablePairing {
 public:
  CTablePairing(NetworkClass& out, std::string* error) : m_Out(out), m_pError(error) {}

  // Calls itself for each nested table; depth counts the data-table properties above the current
  // one. A leaf inside one top-level table property gets depth 1 and that property as path[0]. A
  // failure can leave the lists partly filled.
  bool Pair(const SendTable* send, const RecvTable* recv, int depth) {
    const char* className = m_Out.server->GetName();
    if (!send || !send->GetName()) return Fail(Format("network class \"%s\" has no send table", className));
    if (!recv || !recv->GetName()) {
      return Fail(
          Format("network class \"%s\": the client has no receive table for \"%s\"", className, send->GetName()));
    }
    if (strcmp(send->GetName(), recv->GetName()) != 0) {
      return Fail(Format("network class \"%s\": send table \"%s\" meets receive table \"%s\"", className,
                         send->GetName(), recv->GetName()));
    }
    // Also keeps the path entries written below within their arrays, and ends the recursion if a
    // table contains itself.
    if (depth >= MAX_DATATABLE_DEPTH) {
      return Fail(Format("network class \"%s\": table \"%s\" is nested too deep", className, send->GetName()));
    }
    const int count = send->GetNumProps() > recv->GetNumProps() ? send->GetNumProps() : recv->GetNumProps();
    for (int i = 0; i < count; ++i) {
      if (i >= send->GetNumProps() || i >= recv->GetNumProps()) {
        const char* name = i < send->GetNumProps() ? send->GetProp(i)->GetName() : recv->GetProp(i)->GetName();
        return Fail(Format("network class \"%s\": property \"%s\" of table \"%s\" is not on both sides", className,
                           NameOr(name, "?"), send->GetName()));
      }
      const SendProp* sp = send->GetProp(i);
      const RecvProp* rp = recv->GetProp(i);
      if (!sp->GetName() || !rp->GetName() || strcmp(sp->GetName(), rp->GetName()) != 0 ||
          sp->GetType() != rp->GetType()) {
        return Fail(Format("network class \"%s\": property \"%s\" of table \"%s\" does not match the client's",
                           className, NameOr(sp->GetName(), "?"), send->GetName()));
      }
      if (sp->GetType() == DPT_DataTable) {
        m_SendPath[depth] = sp;
        m_RecvPath[depth] = rp;
        if (!Pair(sp->GetDataTable(), rp->GetDataTable(), depth + 1)) return false;
        continue;
      }
      FlatProp<SendProp> flatSend;
      FlatProp<RecvProp> flatRecv;
      flatSend.prop = sp;
      flatRecv.prop = rp;
      flatSend.depth = flatRecv.depth = depth;
      // Each leaf takes its own copy of the path, because a later sibling table overwrites the
      // shared one.
      for (int d = 0; d < depth; ++d) {
        flatSend.path[d] = m_SendPath[d];
        flatRecv.path[d] = m_RecvPath[d];
      }
      m_Out.sendProps.push_back(flatSend);
      m_Out.recvProps.push_back(flatRecv);
      m_Out.totalBits += sp->GetNumBits();
    }
    return true;
  }

 private:
  bool Fail(std::string text) {
    if (m_pError) *m_pError = std::move(text);
    return false;
  }

  NetworkClass& m_Out;
  std::string* m_pError;
  const SendProp* m_SendPath[MAX_DATATABLE_DEPTH] = {};
  const RecvProp* m_RecvPath[MAX_DATATABLE_DEPTH] = {};
};

// The object that a flattened property's field lives in, or null.
const void* SendBase(const FlatProp<SendProp>& flat, const void* base, int objectID) {
  // Each proxy turns the current object into the one that holds the nested table, so the steps run
  // from the outermost inwards. A null from a proxy ends the walk.
  for (int d = 0; d < flat.depth && base; ++d) {
    const SendProp* table = flat.path[d];
    base = table->GetDataTableProxyFn()(table, base, static_cast<const char*>(base) + table->GetOffset(), objectID);
  }
  return base;
}

void* RecvBase(const FlatProp<RecvProp>& flat, void* base, int objectID) {
  for (int d = 0; d < flat.depth && base; ++d) {
    const RecvProp* table = flat.path[d];
    void* next = nullptr;
    table->GetDataTableProxyFn()(table, &next, static_cast<char*>(base) + table->GetOffset(), objectID);
    base = next;
  }
  return base;
}

void EncodeProps(const NetworkClass& nc, const void* object, int objectID, bf_write& out) {
  for (const FlatProp<SendProp>& flat : nc.sendProps) {
    DVariant value;
    if (const void* base = SendBase(flat, object, objectID)) {
      flat.prop->GetProxyFn()(flat.prop, base, static_cast<const char*>(base) + flat.prop->GetOffset(), &value,
                              objectID);
    }
    // Written even when there was no object to read from: each property takes its fixed number of
    // bits, and leaving one out would shift everything the decoder reads after it.
    out.WriteUBitLong(static_cast<uint32_t>(value.m_Int), flat.prop->GetNumBits());
  }
}

// Reads one entity's properties; writes them into `object` when it is given.
void DecodeProps(const NetworkClass& nc, bf_read& in, void* object, int objectID) {
  for (size_t i = 0; i < nc.sendProps.size(); ++i) {
    const SendProp* sp = nc.sendProps[i].prop;
    CRecvProxyData data;
    data.m_pRecvProp = nc.recvProps[i].prop;
    data.m_ObjectID = objectID;
    // The send property sets the width, matching the encoder, and the sign: with 3 bits, 111 reads
    // as 7 if unsigned and as -1 if signed.
    data.m_Value.m_Int = (sp->GetFlags() & SPROP_UNSIGNED) ? static_cast<int32_t>(in.ReadUBitLong(sp->GetNumBits()))
                                                           : in.ReadSBitLong(sp->GetNumBits());
    // Skipped only after the read, so a call without an object still moves the reader past the
    // entity.
    if (!object) continue;
    if (void* base = RecvBase(nc.recvProps[i], object, objectID)) {
      data.m_pRecvProp->GetProxyFn()(&data, base, static_cast<char*>(base) + data.m_pRecvProp->GetOffset());
    }
  }
}

struct EntryHeader {
  int entnum = 0;
  bool removed = false;
  int serial = 0;
  int classIndex = 0;
};

void ReadHeader(bf_read& in, EntryHeader& header) {
  header.entnum = static_cast<int>(in.ReadUBitLong(kEntityNumberBits));
  header.removed = in.ReadOneBit() != 0;
  // A removal carries no serial or class index. Callers must test removed before they use
  // classIndex, whose initial 0 is also a valid index.
  if (header.removed) return;
  header.serial = static_cast<int>(in.ReadUBitLong(kSerialBits));
  header.classIndex = static_cast<int>(in.ReadUBitLong(kClassIndexBits));
}

bool Reject(const char* reason, int value) {
  Warning("engine: snapshot rejected: %s %d; the client's entities are unchanged\n", reason, value);
  return false;
}

}  // namespace

// A class's place in the server's list becomes its index in snapshots: the third server class gets
// 2. Client classes with no server counterpart are ignored.
bool CNetworkClassTable::Connect(ServerClass* serverHead, ClientClass* clientHead, std::string* error) {
  m_Classes.clear();
  for (ServerClass* sc = serverHead; sc; sc = sc->m_pNext) {
    ClientClass* cc = clientHead;
    while (cc && !(cc->m_pNetworkName && sc->m_pNetworkName && strcmp(cc->m_pNetworkName, sc->m_pNetworkName) == 0)) {
      cc = cc->m_pNext;
    }
    if (!cc) {
      if (error) *error = Format("the client has no network class \"%s\"", NameOr(sc->m_pNetworkName, "?"));
      m_Classes.clear();
      return false;
    }
    if (!cc->m_pCreateFn) {
      if (error) *error = Format("the client's network class \"%s\" cannot create entities", cc->m_pNetworkName);
      m_Classes.clear();
      return false;
    }
    NetworkClass nc;
    nc.server = sc;
    nc.client = cc;
    CTablePairing pairing(nc, error);
    if (!pairing.Pair(sc->m_pTable, cc->m_pRecvTable, 0)) {
      m_Classes.clear();
      return false;
    }
    // The index must fit 16 bits, so at most 65536 classes, and the properties 256 * 8 = 2048
    // bits. Build relies on the second limit for its scratch buffer.
    if (static_cast<int>(m_Classes.size()) >= (1 << kClassIndexBits) ||
        nc.totalBits > CServerSnapshotState::MAX_ENTITY_BYTES * 8) {
      if (error) *error = Format("network class \"%s\" does not fit a snapshot", sc->m_pNetworkName);
      m_Classes.clear();
      return false;
    }
    m_Classes.push_back(std::move(nc));
  }
  for (int i = 0; i < Count(); ++i) m_Classes[i].server->m_ClassID = m_Classes[i].client->m_ClassID = i;
  return true;
}

int CNetworkClassTable::Find(const ServerClass* serverClass) const {
  if (!serverClass) return -1;
  const int id = serverClass->m_ClassID;
  // The ID alone is not enough: comparing the pointer too turns away a class whose ID comes from
  // an earlier table.
  return id >= 0 && id < Count() && m_Classes[id].server == serverClass ? id : -1;
}

void CClientSnapshotState::Forget() {
  for (Slot& slot : m_Slots) slot = Slot();
}

bool DecodeSnapshot(const CNetworkClassTable& classes, CClientSnapshotState& state, IClientEntityList* entities,
                    const void* data, int bytes, SnapshotCreateFailures* failures) {
  if (failures) *failures = SnapshotCreateFailures();
  if (!data || bytes <= 0) return Reject("empty snapshot, bytes:", bytes);

  // First pass: check everything, change nothing.
  unsigned char seen[MAX_EDICTS / 8] = {};
  bf_read in(data, bytes);
  while (in.ReadOneBit()) {
    EntryHeader header;
    ReadHeader(in, header);
    if (in.IsOverflowed()) return Reject("truncated at bit", in.GetNumBitsRead());
    // 16 bits can name entities up to 65535, so this must come before the number indexes seen and
    // m_Slots.
    if (header.entnum >= MAX_EDICTS) return Reject("entity number out of range:", header.entnum);
    if (seen[header.entnum >> 3] & (1 << (header.entnum & 7))) return Reject("entity twice:", header.entnum);
    seen[header.entnum >> 3] |= static_cast<unsigned char>(1 << (header.entnum & 7));
    const CClientSnapshotState::Slot& slot = state.m_Slots[header.entnum];
    if (!slot.entity && entities && entities->GetClientNetworkable(header.entnum)) {
      return Reject("the client's own entity:", header.entnum);
    }
    if (header.removed) continue;
    if (header.classIndex >= classes.Count()) return Reject("bad class index:", header.classIndex);
    DecodeProps(classes.Get(header.classIndex), in, nullptr, header.entnum);
    if (in.IsOverflowed()) return Reject("truncated at bit", in.GetNumBitsRead());
  }
  // The bit that ends the loop may itself have been read past the end, which the checks inside the
  // loop cannot see.
  if (in.IsOverflowed()) return Reject("truncated at bit", in.GetNumBitsRead());
  // Up to 7 bits may remain as padding of the last byte. A lone removal takes 1 + 16 + 1 + 1 = 19
  // bits, sent as 3 bytes with 5 to spare.
  if (in.GetNumBitsLeft() >= 8) return Reject("data after the end, bits:", in.GetNumBitsLeft());

  // Second pass: apply. Only the client's create functions can fail here, for want of memory.
  in.StartReading(data, bytes);
  while (in.ReadOneBit()) {
    EntryHeader header;
    ReadHeader(in, header);
    CClientSnapshotState::Slot& slot = state.m_Slots[header.entnum];
    if (header.removed) {
      // The slot may be empty: after a reset the server can send removals for entities that this
      // client never got.
      if (slot.entity) slot.entity->Release();
      slot = CClientSnapshotState::Slot();
      continue;
    }
    const NetworkClass& nc = classes.Get(header.classIndex);
    DataUpdateType_t update = DATA_UPDATE_DATATABLE_CHANGED;
    // A different serial means that the number now belongs to another entity, so the old object is
    // released and a new one made.
    if (!slot.entity || slot.serial != header.serial || slot.classIndex != header.classIndex) {
      if (slot.entity) slot.entity->Release();
      slot = CClientSnapshotState::Slot();
      IClientNetworkable* created = nc.client->m_pCreateFn(header.entnum, header.serial);
      if (!created) {
        Warning("engine: no memory for client entity %d (%s)\n", header.entnum, nc.client->GetName());
        if (failures) {
          if (failures->count < SnapshotCreateFailures::MAX) {
            failures->entnums[failures->count++] = header.entnum;
          } else {
            failures->overflowed = true;
          }
        }
        // Passes over this entity's bits; otherwise the next entry would be read from the middle
        // of them.
        DecodeProps(nc, in, nullptr, header.entnum);
        continue;
      }
      slot = {created, header.serial, header.classIndex};
      update = DATA_UPDATE_CREATED;
    }
    DecodeProps(nc, in, slot.entity->GetDataTableBasePtr(), header.entnum);
    slot.entity->PostDataUpdate(update);
  }
  return true;
}

CServerSnapshotState::CServerSnapshotState() : m_Sent(std::make_unique<Sent[]>(MAX_EDICTS)) {}

void CServerSnapshotState::Reset() {
  for (int i = 0; i < MAX_EDICTS; ++i) Resend(i);
}

void CServerSnapshotState::Resend(int entnum) {
  if (entnum < 0 || entnum >= MAX_EDICTS) return;
  // No encoding has -1 bits, so the next comparison fails; a removal is still sent if due.
  m_Sent[entnum].numBits = -1;
}

int CServerSnapshotState::Build(const CNetworkClassTable& classes, edict_t* edicts, int numEdicts, bf_write& out) {
  int entries = 0;
  for (int i = 0; i < numEdicts && i < MAX_EDICTS; ++i) {
    Sent& sent = m_Sent[i];
    const edict_t& edict = edicts[i];
    IServerNetworkable* networkable = edict.IsFree() ? nullptr : edict.GetNetworkable();
    // A free edict, one without a networkable and a class outside the table all give -1 and count
    // as absent.
    const int classIndex = networkable ? classes.Find(networkable->GetServerClass()) : -1;
    if (classIndex < 0) {
      if (!sent.present) continue;
      // The last 1 keeps room for the bit that ends the snapshot. Stopping leaves this and the
      // later records untouched, so their changes are still found next time.
      if (out.GetNumBitsWritten() + 1 + kEntityNumberBits + 1 + 1 > out.GetMaxNumBits()) break;
      out.WriteOneBit(1);
      out.WriteUBitLong(static_cast<uint32_t>(i), kEntityNumberBits);
      out.WriteOneBit(1);
      sent = Sent();
      ++entries;
      continue;
    }
    // Zeroed, so that the unused bits of the last byte compare equal too.
    unsigned char scratch[MAX_ENTITY_BYTES] = {};
    bf_write props(scratch, sizeof(scratch));
    EncodeProps(classes.Get(classIndex), networkable->GetDataTableBasePtr(), i, props);
    const int numBits = props.GetNumBitsWritten();
    const int numBytes = props.GetNumBytesWritten();
    // The serial is compared besides the bytes because a new entity in a reused edict can encode
    // exactly like the old one.
    if (sent.present && sent.serial == edict.m_NetworkSerialNumber && sent.classIndex == classIndex &&
        sent.numBits == numBits && memcmp(sent.data, scratch, numBytes) == 0) {
      continue;
    }
    // The header takes 66 bits, so an entity with 40 bits of properties needs 66 + 40 + 1 = 107
    // free bits.
    if (out.GetNumBitsWritten() + kEntryHeaderBits + numBits + 1 > out.GetMaxNumBits()) break;
    out.WriteOneBit(1);
    out.WriteUBitLong(static_cast<uint32_t>(i), kEntityNumberBits);
    out.WriteOneBit(0);
    out.WriteUBitLong(static_cast<uint32_t>(edict.m_NetworkSerialNumber), kSerialBits);
    out.WriteUBitLong(static_cast<uint32_t>(classIndex), kClassIndexBits);
    bf_read copy(scratch, numBytes, numBits);
    // Copied through the bit reader because the entry need not start on a byte boundary; 70 bits
    // go as 32, 32 and 6.
    for (int left = numBits; left > 0; left -= 32) {
      const int chunk = left < 32 ? left : 32;
      out.WriteUBitLong(copy.ReadUBitLong(chunk), chunk);
    }
    // Recorded only once the entry is written. It means sent, not applied: Transmit corrects the
    // record when the client fails.
    sent.present = true;
    sent.serial = edict.m_NetworkSerialNumber;
    sent.classIndex = classIndex;
    sent.numBits = numBits;
    memcpy(sent.data, scratch, numBytes);
    ++entries;
  }
  out.WriteOneBit(0);
  return entries;
}

CEngineNetworking::CEngineNetworking() : m_Snapshot(std::make_unique<unsigned char[]>(MAX_SNAPSHOT_BYTES)) {}

bool CEngineNetworking::Connect(ServerClass* serverHead, ClientClass* clientHead, IClientEntityList* clientEntities) {
  std::string error;
  if (!m_Classes.Connect(serverHead, clientHead, &error)) {
    Warning("engine: cannot connect the client: %s\n", error.c_str());
    return false;
  }
  m_pClientEntities = clientEntities;
  // Both sides start over together: the client's slots are empty, so the server must send its
  // entities in full again.
  m_ServerState.Reset();
  m_ClientState.Forget();
  m_bConnected = true;
  return true;
}

void CEngineNetworking::Disconnect() {
  m_ClientState.Forget();
  m_ServerState.Reset();
  m_Classes.Clear();
  m_pClientEntities = nullptr;
  m_bConnected = false;
}

void CEngineNetworking::Transmit(edict_t* edicts, int numEdicts) {
  if (!m_bConnected) return;
  bf_write out(m_Snapshot.get(), MAX_SNAPSHOT_BYTES);
  m_nLastEntries = m_ServerState.Build(m_Classes, edicts, numEdicts, out);
  if (m_nLastEntries == 0) return;
  SnapshotCreateFailures failures;
  if (!DecodeSnapshot(m_Classes, m_ClientState, m_pClientEntities, out.GetData(), out.GetNumBytesWritten(),
                      &failures)) {
    // A rejected snapshot changed nothing on the client, yet Build has recorded its entries as
    // sent; without the reset those changes would be held back until the entities changed again.
    m_ServerState.Reset();
    return;
  }
  // Only the first 64 failed numbers are kept, so beyond that everything is resent. The failed
  // slots are empty, which makes the next entry try the create function again.
  if (failures.overflowed) m_ServerState.Reset();
  for (int i = 0; i < failures.count; ++i) m_ServerState.Resend(failures.entnums[i]);
}

bool CEngineNetworking::Receive(const void* data, int bytes) {
  if (!m_bConnected) return false;
  return DecodeSnapshot(m_Classes, m_ClientState, m_pClientEntities, data, bytes);
}
