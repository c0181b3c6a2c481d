// Prediction maps: the fields of a client class that prediction saves and compares. Each class's
// map chains to its base class's; prediction follows the chain.
#pragma once

enum fieldtype_t { FIELD_VOID = 0, FIELD_FLOAT, FIELD_INTEGER, FIELD_BOOLEAN, FIELD_VECTOR, FIELD_TYPECOUNT };

struct typedescription_t {
  fieldtype_t fieldType;
  const char* fieldName;
  int fieldOffset;
  int fieldSize;
  int flags;
};

struct datamap_t {
  typedescription_t* dataDesc;
  int dataNumFields;
  const char* dataClassName;
  datamap_t* baseMap;
  // Bookkeeping of the prediction system: zero until it has looked at the map.
  bool chains_validated;
  bool packed_offsets_computed;
  int packed_size;
};
