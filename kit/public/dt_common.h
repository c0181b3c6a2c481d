// What the send and receive tables have in common: property kinds, flags, the value that a send
// proxy hands on, and the offset of a networked field.
#pragma once

#include <cstddef>
#include <cstdint>

enum SendPropType { DPT_Int = 0, DPT_DataTable, DPT_NUMSendPropTypes };

// The integer is sent without its sign (the receiver does not extend the top bit).
#define SPROP_UNSIGNED (1 << 0)
// A data table at offset 0 through the pass-through proxy: its fields live in the same object.
#define SPROP_COLLAPSIBLE (1 << 1)

// One value on its way between a proxy and the wire.
struct DVariant {
  SendPropType m_Type = DPT_Int;
  int32_t m_Int = 0;
};

// Longest property and table names that the engine pairs.
#define MAX_DATATABLE_NAME 64
// Deepest nesting of data tables (a class's table, its base's, ...).
#define MAX_DATATABLE_DEPTH 16

// Offset of a field in an entity class. Entity classes have virtual functions, so they are not
// standard-layout, but they use single, non-virtual inheritance, where the offset is well defined.
#define NETVAR_OFFSET(className, member)                                                                               \
  ([]() constexpr {                                                                                                    \
    _Pragma("GCC diagnostic push")                                                                                     \
        _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") return static_cast<int>(offsetof(className, member)); \
    _Pragma("GCC diagnostic pop")                                                                                      \
  }())
