/*
 * Turns JSON text into a tree of Json nodes and looks values up in it by dotted path. Parse hands
 * a JsonParser to nlohmann's event parser; Add places each new value under the innermost open
 * array or object, and Open and Close keep that stack. Numbers stay text until one of the As
 * methods converts them.
 */
#include "json.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

// Builds the nodes from nlohmann::json's parse events, keeping each number's text.
class JsonParser : public nlohmann::json::json_sax_t {
 public:
  explicit JsonParser(Json& root) : m_Root(root) {}

  bool null() override {
    Add(Json::Type::Null);
    return true;
  }
  bool boolean(bool value) override {
    Add(Json::Type::Bool).m_bool = value;
    return true;
  }
  // The lexer reports a number with a minus sign as signed, so a signed zero was "-0".
  bool number_integer(number_integer_t value) override { return Number(value == 0 ? "-0" : std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& text) override { return Number(text); }
  bool string(string_t& text) override {
    Add(Json::Type::String).m_text = std::move(text);
    return true;
  }
  bool binary(binary_t&) override { return false; }  // not in JSON text
  bool start_object(std::size_t) override { return Open(Json::Type::Object); }
  bool key(string_t& key) override {
    m_Key = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Type::Array); }
  bool end_array() override { return Close(); }
  // Returning false stops the parse and makes sax_parse return false, which Parse reports through
  // ok().
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  // The next value: the root, the open array's next item or the open object's member.
  Json& Add(Json::Type type) {
    Json* node = &m_Root;
    if (!m_Open.empty()) {
      Json& parent = *m_Open.back();
      // A repeated key finds the earlier member, which the reset below empties, so the last value
      // wins: {"a":[1],"a":2} leaves the number 2.
      node = parent.m_type == Json::Type::Array ? &parent.m_items.emplace_back() : &parent.m_members[m_Key];
    }
    *node = Json();
    node->m_type = type;
    return *node;
  }
  bool Number(std::string text) {
    Add(Json::Type::Number).m_text = std::move(text);
    return true;
  }
  bool Open(Json::Type type) {
    // The stored pointer stays good while the node is open: its parent's m_items can't grow, and
    // so can't move, until the node is closed.
    m_Open.push_back(&Add(type));
    return true;
  }
  bool Close() {
    m_Open.pop_back();
    return true;
  }

  Json& m_Root;
  std::vector<Json*> m_Open;  // the arrays and objects not yet closed, innermost last
  std::string m_Key;
};

Json Json::Parse(const std::string& text) {
  Json out;
  JsonParser parser(out);
  // On failure the nodes built so far are dropped, so a caller never sees half a tree.
  if (!nlohmann::json::sax_parse(text, &parser)) {
    out = Json();
    out.m_ok = false;
  }
  return out;
}

const Json* Json::Find(const std::string& path) const {
  const Json* node = this;
  size_t start = 0;
  // The bound includes path.size(), so an empty path or one ending in a dot still looks up an
  // empty part.
  while (node && start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (node->m_type == Type::Object) {
      auto it = node->m_members.find(part);
      node = it == node->m_members.end() ? nullptr : &it->second;
    } else if (node->m_type == Type::Array) {
      char* end = nullptr;
      // The whole part must be a number: "2x" and "" find nothing, and "-1" wraps to a huge index
      // that the size check turns away.
      const unsigned long index = std::strtoul(part.c_str(), &end, 10);
      node = (end != part.c_str() && *end == '\0' && index < node->m_items.size()) ? &node->m_items[index] : nullptr;
    } else {
      node = nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return node;
}

const Json& Json::operator[](const std::string& path) const {
  const Json* node = Find(path);
  if (!node) throw std::out_of_range("no JSON value at " + path);
  return *node;
}

float Json::AsFloat() const { return std::strtof(m_text.c_str(), nullptr); }
double Json::AsDouble() const { return std::strtod(m_text.c_str(), nullptr); }
// Stops at the first character that is not a digit: "2.5" gives 2 and "1e3" gives 1.
long long Json::AsInt() const { return std::strtoll(m_text.c_str(), nullptr, 10); }
bool Json::AsBool() const { return m_bool; }
// Throws std::out_of_range for fewer than three items; further ones are ignored.
Vector Json::AsVector() const { return {at(0).AsFloat(), at(1).AsFloat(), at(2).AsFloat()}; }
