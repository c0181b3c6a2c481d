// The engine's per-tick trace: one JSON object per line, and the tick's events.
#pragma once

#include <cstdio>
#include <string>

#include "itrace.h"

// Writes JSON into a string that keeps its capacity from tick to tick.
class CJsonWriter final : public ITraceWriter {
 public:
  void Reset() {
    m_out.clear();
    m_needComma = false;
  }
  const std::string& Text() const { return m_out; }

  void BeginObject(const char* key) override;
  void EndObject() override;
  void BeginArray(const char* key) override;
  void EndArray() override;
  void Float(const char* key, float value) override;
  void Double(const char* key, double value) override;
  void Int(const char* key, long long value) override;
  void Bool(const char* key, bool value) override;
  void String(const char* key, const char* value) override;
  void Vec(const char* key, const Vector& value) override;

  // A number already formatted; null when the text is not a JSON number (e.g. "inf").
  void NumberText(const char* key, const char* text);

 private:
  void Key(const char* key);
  void Number(const char* format, double value);

  std::string m_out;
  bool m_needComma = false;
};

// Appends `text` as a JSON string literal in UTF-8: bytes that are not UTF-8 become U+FFFD.
void AppendJsonString(std::string& out, const char* text);
// JSON text of a float with 9 significant digits (null when not finite).
void FormatJsonFloat(char* buf, size_t size, float value);

// The events of one tick, kept in fixed storage.
class CTraceEvents {
 public:
  struct Event {
    char side[8];
    char type[16];
    char name[64];
    char valueKind[8];
    char value[512];
  };
  static constexpr int MAX_EVENTS = 128;

  void Add(const char* side, const char* type, const char* name, const char* valueKind, const char* valueJson);
  void Clear() {
    m_nCount = 0;
    m_nDropped = 0;
  }
  int Count() const { return m_nCount; }
  const Event& Get(int i) const { return m_Events[i]; }
  int Dropped() const { return m_nDropped; }

 private:
  Event m_Events[MAX_EVENTS];
  int m_nCount = 0;
  int m_nDropped = 0;
};
