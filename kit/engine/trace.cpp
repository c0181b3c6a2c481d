#include "trace.h"

#include <cmath>
#include <cstring>

void AppendJsonString(std::string& out, const char* text) {
  out += '"';
  for (const char* p = text ? text : ""; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char esc[8];
          snprintf(esc, sizeof(esc), "\\u%04x", c);
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void FormatJsonFloat(char* buf, size_t size, float value) {
  if (!std::isfinite(value)) {
    snprintf(buf, size, "null");
  } else {
    snprintf(buf, size, "%.9g", static_cast<double>(value));
  }
}

void CJsonWriter::Key(const char* key) {
  if (m_needComma) m_out += ',';
  m_needComma = true;
  if (key) {
    AppendJsonString(m_out, key);
    m_out += ':';
  }
}

void CJsonWriter::BeginObject(const char* key) {
  Key(key);
  m_out += '{';
  m_needComma = false;
}

void CJsonWriter::EndObject() {
  m_out += '}';
  m_needComma = true;
}

void CJsonWriter::BeginArray(const char* key) {
  Key(key);
  m_out += '[';
  m_needComma = false;
}

void CJsonWriter::EndArray() {
  m_out += ']';
  m_needComma = true;
}

void CJsonWriter::Number(const char* format, double value) {
  char buf[40];
  if (!std::isfinite(value)) {
    snprintf(buf, sizeof(buf), "null");
  } else {
    snprintf(buf, sizeof(buf), format, value);
  }
  m_out += buf;
}

void CJsonWriter::Float(const char* key, float value) {
  Key(key);
  Number("%.9g", static_cast<double>(value));
}

void CJsonWriter::Double(const char* key, double value) {
  Key(key);
  Number("%.17g", value);
}

void CJsonWriter::Int(const char* key, long long value) {
  Key(key);
  char buf[24];
  snprintf(buf, sizeof(buf), "%lld", value);
  m_out += buf;
}

void CJsonWriter::Bool(const char* key, bool value) {
  Key(key);
  m_out += value ? "true" : "false";
}

void CJsonWriter::String(const char* key, const char* value) {
  Key(key);
  AppendJsonString(m_out, value);
}

void CJsonWriter::Vec(const char* key, const Vector& value) {
  Key(key);
  m_out += '[';
  for (int i = 0; i < 3; ++i) {
    if (i) m_out += ',';
    Number("%.9g", static_cast<double>(value[i]));
  }
  m_out += ']';
}

void CJsonWriter::Raw(const char* key, const char* json) {
  Key(key);
  m_out += json;
}

namespace {

void CopyField(char* dst, size_t size, const char* src) { snprintf(dst, size, "%s", src ? src : ""); }

}  // namespace

void CTraceEvents::Add(const char* side, const char* type, const char* name, const char* valueKind,
                       const char* valueJson) {
  if (m_nCount == MAX_EVENTS) {
    ++m_nDropped;
    return;
  }
  Event& e = m_Events[m_nCount++];
  CopyField(e.side, sizeof(e.side), side);
  CopyField(e.type, sizeof(e.type), type);
  CopyField(e.name, sizeof(e.name), name);
  CopyField(e.valueKind, sizeof(e.valueKind), valueKind);
  CopyField(e.value, sizeof(e.value), valueJson);
}
