#include "json.h"

#include <cstdlib>
#include <stdexcept>

class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : m_s(text) {}

  bool Value(Json& out) {
    Space();
    if (m_i >= m_s.size()) return false;
    const char c = m_s[m_i];
    if (c == '{') return Object(out);
    if (c == '[') return Array(out);
    if (c == '"') {
      out.m_type = Json::Type::String;
      return String(out.m_text);
    }
    if (Literal("true")) {
      out.m_type = Json::Type::Bool;
      out.m_bool = true;
      return true;
    }
    if (Literal("false")) {
      out.m_type = Json::Type::Bool;
      return true;
    }
    if (Literal("null")) return true;
    const size_t start = m_i;
    while (m_i < m_s.size() && (isdigit(static_cast<unsigned char>(m_s[m_i])) || strchr("+-.eE", m_s[m_i]))) ++m_i;
    if (m_i == start) return false;
    out.m_type = Json::Type::Number;
    out.m_text = m_s.substr(start, m_i - start);
    return true;
  }

  bool AtEnd() {
    Space();
    return m_i == m_s.size();
  }

 private:
  void Space() {
    while (m_i < m_s.size() && isspace(static_cast<unsigned char>(m_s[m_i]))) ++m_i;
  }
  bool Literal(const char* word) {
    const size_t n = strlen(word);
    if (m_s.compare(m_i, n, word) != 0) return false;
    m_i += n;
    return true;
  }
  bool String(std::string& out) {
    ++m_i;
    while (m_i < m_s.size() && m_s[m_i] != '"') {
      if (m_s[m_i] == '\\' && m_i + 1 < m_s.size()) {
        const char e = m_s[++m_i];
        switch (e) {
          case 'n':
            out += '\n';
            break;
          case 't':
            out += '\t';
            break;
          case 'r':
            out += '\r';
            break;
          case 'u':
            out += static_cast<char>(std::strtol(m_s.substr(m_i + 1, 4).c_str(), nullptr, 16));
            m_i += 4;
            break;
          default:
            out += e;
        }
        ++m_i;
      } else {
        out += m_s[m_i++];
      }
    }
    if (m_i >= m_s.size()) return false;
    ++m_i;
    return true;
  }
  bool Array(Json& out) {
    out.m_type = Json::Type::Array;
    ++m_i;
    Space();
    if (m_i < m_s.size() && m_s[m_i] == ']') return ++m_i, true;
    while (true) {
      Json item;
      if (!Value(item)) return false;
      out.m_items.push_back(std::move(item));
      Space();
      if (m_i < m_s.size() && m_s[m_i] == ',') {
        ++m_i;
        continue;
      }
      if (m_i < m_s.size() && m_s[m_i] == ']') return ++m_i, true;
      return false;
    }
  }
  bool Object(Json& out) {
    out.m_type = Json::Type::Object;
    ++m_i;
    Space();
    if (m_i < m_s.size() && m_s[m_i] == '}') return ++m_i, true;
    while (true) {
      Space();
      std::string key;
      if (m_i >= m_s.size() || m_s[m_i] != '"' || !String(key)) return false;
      Space();
      if (m_i >= m_s.size() || m_s[m_i] != ':') return false;
      ++m_i;
      Json value;
      if (!Value(value)) return false;
      out.m_members.emplace(key, std::move(value));
      Space();
      if (m_i < m_s.size() && m_s[m_i] == ',') {
        ++m_i;
        continue;
      }
      if (m_i < m_s.size() && m_s[m_i] == '}') return ++m_i, true;
      return false;
    }
  }

  const std::string& m_s;
  size_t m_i = 0;
};

Json Json::Parse(const std::string& text) {
  Json out;
  JsonParser parser(text);
  if (!parser.Value(out) || !parser.AtEnd()) {
    out = Json();
    out.m_ok = false;
  }
  return out;
}

const Json* Json::Find(const std::string& path) const {
  const Json* node = this;
  size_t start = 0;
  while (node && start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (node->m_type == Type::Object) {
      auto it = node->m_members.find(part);
      node = it == node->m_members.end() ? nullptr : &it->second;
    } else if (node->m_type == Type::Array) {
      char* end = nullptr;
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
long long Json::AsInt() const { return std::strtoll(m_text.c_str(), nullptr, 10); }
bool Json::AsBool() const { return m_bool; }
Vector Json::AsVector() const { return {at(0).AsFloat(), at(1).AsFloat(), at(2).AsFloat()}; }
