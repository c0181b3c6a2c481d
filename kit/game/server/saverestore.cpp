// Saved-game layout, per block: the class name, the number of fields, then for each field its
// name, its type (a byte) and its value (float and time: the 32-bit pattern; int: 32 bits;
// bool: a byte, 0 or 1; vector: three floats). Everything is whole bytes, so the data ends
// exactly after the last block.
#include "saverestore.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "mathlib/vector.h"
#include "networkvar.h"
#include "tier0/dbg.h"
#include "tier1/bitbuf.h"

namespace {

// RestoreBlocks keeps the fields of all its blocks in one array of this size, while SaveBlocks
// reuses its array for each block. The total over the blocks has to fit; the player's three use
// 18, 3 and 4, which makes 25.
constexpr int kMaxSavedFields = 64;
// A class or field name has to fit in this together with its terminator, or the comparison on
// restore cannot succeed.
constexpr int kMaxSavedName = 64;

// Nothing in the union records which member is in use; the field's type decides that wherever a
// value is read or written.
union FieldValue {
  float f;
  int32_t i;
  bool b;
  uint8_t u8;
  Vector v;
  FieldValue() : v() {}
};

// The fields of a map with its bases', base first.
int CollectFields(const datamap_t* map, const typedescription_t** out, int max) {
  if (!map) return 0;
  // The recursion fills the base's fields first and returns where to go on. For CHL2_Player the
  // entity takes indexes 0 to 6, the base player 7 and 8, and the player's own fields 9 to 17.
  int count = CollectFields(map->baseMap, out, max);
  for (int i = 0; i < map->dataNumFields && count < max; ++i) out[count++] = &map->dataDesc[i];
  return count;
}

// T must be the type that stands behind the field's type, because the offset is turned into a
// typed pointer with no check at run time.
template <class T>
T& FieldRef(void* base, const typedescription_t& field) {
  void* at = static_cast<char*>(base) + field.offset;
  // A networked member is a CNetworkVar wrapper, so its value is reached through the wrapper and
  // not by reading T at the offset.
  if (field.networked) return static_cast<CNetworkVar<T>*>(at)->GetForModify();
  return *static_cast<T*>(at);
}

template <class T>
bool Store(void* base, const typedescription_t& field, const T& value) {
  T& slot = FieldRef<T>(base, field);
  // Comparing bytes makes -0.0 differ from 0.0, so the slot ends with the exact pattern that was
  // saved. The result tells the caller whether anything changed.
  if (std::memcmp(&slot, &value, sizeof(T)) == 0) return false;
  slot = value;
  return true;
}

// Running past the end of the data is not noticed here; RestoreBlocks tests for it after each
// value.
bool ReadValue(bf_read& in, FieldType type, FieldValue* value) {
  switch (type) {
    case FieldType::Float:
    case FieldType::Time:
      value->f = in.ReadFloat();
      return true;
    case FieldType::Int:
      value->i = in.ReadLong();
      return true;
    case FieldType::Bool: {
      const int byte = in.ReadByte();
      value->b = byte != 0;
      // A byte such as 2 would pass for true, but it is refused because WriteValue writes nothing
      // but 0 or 1.
      return byte == 0 || byte == 1;
    }
    case FieldType::Byte:
      value->u8 = static_cast<uint8_t>(in.ReadByte());
      return true;
    case FieldType::Vector:
      for (int i = 0; i < 3; ++i) value->v[i] = in.ReadFloat();
      return true;
  }
  return false;
}

// The value's floats, each as written; how many there are (none for a field without floats).
int FloatsOf(FieldType type, const FieldValue& value, float (&floats)[3]) {
  switch (type) {
    case FieldType::Float:
    case FieldType::Time:
      floats[0] = value.f;
      return 1;
    case FieldType::Vector:
      for (int i = 0; i < 3; ++i) floats[i] = value.v[i];
      return 3;
    case FieldType::Int:
    case FieldType::Bool:
    case FieldType::Byte:
      break;
  }
  return 0;
}

// The union is filled through the member that matches the type, the same one WriteValue and
// FloatsOf read afterwards.
FieldValue CurrentValue(void* base, const typedescription_t& field) {
  FieldValue value;
  switch (field.type) {
    case FieldType::Float:
    case FieldType::Time:
      value.f = FieldRef<float>(base, field);
      break;
    case FieldType::Int:
      value.i = FieldRef<int32_t>(base, field);
      break;
    case FieldType::Bool:
      value.b = FieldRef<bool>(base, field);
      break;
    case FieldType::Byte:
      value.u8 = FieldRef<uint8_t>(base, field);
      break;
    case FieldType::Vector:
      value.v = FieldRef<Vector>(base, field);
      break;
  }
  return value;
}

// The counterpart of ReadValue: a width changed in one has to change in the other, or the fields
// after it are read from the wrong place.
void WriteValue(bf_write& out, FieldType type, const FieldValue& value) {
  switch (type) {
    case FieldType::Float:
    case FieldType::Time:
      out.WriteFloat(value.f);
      break;
    case FieldType::Int:
      out.WriteLong(value.i);
      break;
    case FieldType::Bool:
      out.WriteByte(value.b ? 1 : 0);
      break;
    case FieldType::Byte:
      out.WriteByte(value.u8);
      break;
    case FieldType::Vector:
      for (int i = 0; i < 3; ++i) out.WriteFloat(value.v[i]);
      break;
  }
}

// False, after a warning that names the field of the class and ends with `outcome`, when a
// float of the value is not finite.
bool IsFinite(const typedescription_t& field, const FieldValue& value, const char* className, const char* outcome) {
  float floats[3];
  const int count = FloatsOf(field.type, value, floats);
  for (int i = 0; i < count; ++i) {
    if (std::isfinite(floats[i])) continue;
    // With nine digits a float takes at most 15 characters, as in -1.23456789e-38, so a vector
    // needs 45 plus two brackets, two spaces and the terminator: 50 of the 64.
    char shown[64];
    // A vector is shown whole, so the bad component can be seen beside the other two.
    if (count == 1) {
      snprintf(shown, sizeof(shown), "%.9g", static_cast<double>(floats[0]));
    } else {
      snprintf(shown, sizeof(shown), "(%.9g %.9g %.9g)", static_cast<double>(floats[0]), static_cast<double>(floats[1]),
               static_cast<double>(floats[2]));
    }
    Warning("Saved game: %s of %s is %s, not a finite number; %s\n", field.fieldName, className, shown, outcome);
    return false;
  }
  return true;
}

// False, after a warning, when the field has limits and the value is outside them.
bool IsWithinLimits(const typedescription_t& field, const FieldValue& value, const char* className) {
  if (!field.limits) return true;
  // A double holds any 32-bit integer or float exactly, so one kind of limit test serves the
  // numeric types without rounding.
  double number = 0.0;
  char shown[32];
  switch (field.type) {
    case FieldType::Float:
    case FieldType::Time:
      number = value.f;
      snprintf(shown, sizeof(shown), "%.9g", number);
      break;
    case FieldType::Int:
      number = value.i;
      snprintf(shown, sizeof(shown), "%d", value.i);
      break;
    case FieldType::Bool:
    case FieldType::Byte:
      number = field.type == FieldType::Bool ? value.b : value.u8;
      snprintf(shown, sizeof(shown), "%d", static_cast<int>(number));
      break;
    case FieldType::Vector:
      return true;  // no vector has limits
  }
  if (field.limits->accepts(number)) return true;
  Warning("Saved game: %s of %s is %s, which the game never reaches (it holds %s); nothing was loaded\n",
          field.fieldName, className, shown, field.limits->allowed);
  return false;
}

// Returns whether the stored value changed, which decides if the entity is reported as changed.
bool ApplyValue(void* base, const typedescription_t& field, const FieldValue& value) {
  switch (field.type) {
    case FieldType::Float:
    case FieldType::Time:
      return Store(base, field, value.f);
    case FieldType::Int:
      return Store(base, field, value.i);
    case FieldType::Bool:
      return Store(base, field, value.b);
    case FieldType::Byte:
      return Store(base, field, value.u8);
    case FieldType::Vector:
      return Store(base, field, value.v);
  }
  return false;
}

}  // namespace

bool SaveBlocks(const SaveBlock* blocks, int numBlocks, bf_write& out) {
  const typedescription_t* fields[kMaxSavedFields];
  for (int b = 0; b < numBlocks; ++b) {
    const int count = CollectFields(blocks[b].map, fields, kMaxSavedFields);
    out.WriteString(blocks[b].map->dataClassName);
    out.WriteShort(count);
    for (int i = 0; i < count; ++i) {
      const FieldValue value = CurrentValue(blocks[b].base, *fields[i]);
      // Leaving here can follow fields already written, so after a false result the buffer holds
      // an incomplete save.
      if (!IsFinite(*fields[i], value, blocks[b].map->dataClassName, "nothing was saved")) return false;
      out.WriteString(fields[i]->fieldName);
      out.WriteByte(static_cast<int>(fields[i]->type));
      WriteValue(out, fields[i]->type, value);
    }
  }
  // One test at the end is enough, because the buffer remembers an overflow from any earlier
  // write.
  return !out.IsOverflowed();
}

bool RestoreBlocks(const SaveBlock* blocks, int numBlocks, bf_read& in, CNetworkStateOwner* entity) {
  // Everything is read and checked first; the objects are written only when all of it fits.
  FieldValue values[kMaxSavedFields];
  const typedescription_t* fields[kMaxSavedFields];
  int total = 0;
  char name[kMaxSavedName];
  for (int b = 0; b < numBlocks; ++b) {
    const char* className = blocks[b].map->dataClassName;
    // The fields are appended after those of the earlier blocks, so fields[n] and values[n] belong
    // together across the blocks.
    const int count = CollectFields(blocks[b].map, fields + total, kMaxSavedFields - total);
    if (!in.ReadString(name, sizeof(name)) || strcmp(name, className) != 0) {
      Warning("Saved game: expected the data of %s\n", className);
      return false;
    }
    // The count is compared before any field is read, so a save made with a longer or shorter
    // table stops here.
    if (in.ReadWord() != count) {
      Warning("Saved game: %s does not hold %d fields\n", className, count);
      return false;
    }
    for (int i = 0; i < count; ++i) {
      const typedescription_t& field = *fields[total + i];
      // The order of the tests matters: the name is read first and then the type byte, as
      // SaveBlocks wrote them.
      if (!in.ReadString(name, sizeof(name)) || strcmp(name, field.fieldName) != 0 ||
          in.ReadByte() != static_cast<int>(field.type)) {
        Warning("Saved game: expected field %s of %s\n", field.fieldName, className);
        return false;
      }
      // A read past the end can still yield a value that looks valid, so the overflow is tested
      // before the value is used.
      if (!ReadValue(in, field.type, &values[total + i]) || in.IsOverflowed()) {
        Warning("Saved game: field %s of %s does not hold a value of its type\n", field.fieldName, className);
        return false;
      }
      // Finiteness comes first because a field without limits would let a NaN through the second
      // test.
      if (!IsFinite(field, values[total + i], className, "nothing was loaded") ||
          !IsWithinLimits(field, values[total + i], className)) {
        return false;
      }
    }
    total += count;
  }
  // Bits left over mean the data holds more than these blocks, and it is refused although each
  // field was accepted.
  if (in.IsOverflowed() || in.GetNumBitsLeft() != 0) {
    Warning("Saved game: the data does not end after %s\n", blocks[numBlocks - 1].map->dataClassName);
    return false;
  }

  bool networkedChanged = false;
  int at = 0;
  for (int b = 0; b < numBlocks; ++b) {
    // Collecting again gives the same fields in the same order, so the running index still matches
    // the values read above.
    const int count = CollectFields(blocks[b].map, fields + at, kMaxSavedFields - at);
    for (int i = 0; i < count; ++i, ++at) {
      // ApplyValue has to stand first: with the operands swapped, a field that is not networked
      // would be skipped and not restored.
      if (ApplyValue(blocks[b].base, *fields[at], values[at]) && fields[at]->networked) networkedChanged = true;
    }
  }
  // One notification covers the networked fields and comes after the last write; a null entity is
  // allowed and simply gets none.
  if (networkedChanged && entity) entity->NetworkStateChanged();
  return true;
}
