// A JSON reader for the engine's trace lines in tests, on nlohmann::json's parser. Numbers keep
// their text, so a test reads a float or double back to the exact bits that the trace wrote: a
// float read through a double could round twice, and "-0" would lose its sign as an integer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "mathlib/vector.h"

class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  // Parses one JSON text; a value of type Null with ok() false when it does not parse.
  static Json Parse(const std::string& text);

  bool ok() const { return m_ok; }
  Type type() const { return m_type; }
  bool Has(const std::string& path) const { return Find(path) != nullptr; }
  // "a.b.2.c": object keys and array indices joined by dots. Throws std::out_of_range.
  const Json& operator[](const std::string& path) const;
  size_t size() const { return m_type == Type::Array ? m_items.size() : m_members.size(); }
  const Json& at(size_t index) const { return m_items.at(index); }

  float AsFloat() const;    // strtof of the number's text
  double AsDouble() const;  // strtod of the number's text
  long long AsInt() const;
  bool AsBool() const;
  const std::string& AsString() const { return m_text; }
  Vector AsVector() const;

 private:
  const Json* Find(const std::string& path) const;
  friend class JsonParser;

  Type m_type = Type::Null;
  bool m_ok = true;
  bool m_bool = false;
  std::string m_text;
  std::vector<Json> m_items;
  std::map<std::string, Json> m_members;
};
