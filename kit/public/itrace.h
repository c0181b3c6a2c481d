// What a module reports for the engine's per-tick trace (one JSON object per line). The engine
// owns the writer; the modules fill their own keys. Single-precision values are written with 9
// significant digits and double-precision ones with 17, so that every value reads back exactly.
#pragma once

#include "mathlib/vector.h"

class ITraceWriter {
 public:
  virtual void BeginObject(const char* key) = 0;  // key null inside arrays
  virtual void EndObject() = 0;
  virtual void BeginArray(const char* key) = 0;
  virtual void EndArray() = 0;
  virtual void Float(const char* key, float value) = 0;
  virtual void Double(const char* key, double value) = 0;
  virtual void Int(const char* key, long long value) = 0;
  virtual void Bool(const char* key, bool value) = 0;
  virtual void String(const char* key, const char* value) = 0;
  virtual void Vec(const char* key, const Vector& value) = 0;

 protected:
  ~ITraceWriter() = default;
};

// Events of a tick: sounds played, outputs fired, user messages, HUD sequences, warnings.
// `valueKind` is "value" (then `value` is a number's text; anything that is not a JSON number is
// written as null), "bytes" (hex digits), "text" (plain text), or null for none.
class ITraceEvents {
 public:
  virtual void Event(const char* type, const char* name, const char* valueKind, const char* value) = 0;

 protected:
  ~ITraceEvents() = default;
};
