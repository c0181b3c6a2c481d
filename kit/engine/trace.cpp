/*
 * Builds JSON text by appending to one string, and stores a tick's events in a fixed array. Each
 * value method of the writer first calls Key, which places the comma and the optional key, and
 * then appends the value. The Begin and End methods set m_needComma for what follows, so callers
 * must pair them properly; nothing here checks the nesting. Text passes through AppendJsonString,
 * which escapes it and repairs bad UTF-8.
 */
#include "trace.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// The length of the well-formed UTF-8 sequence that starts at `p`, or 0 when it is not one;
// `*span` is then how many bytes to replace: the lead byte and the trail bytes that still fitted
// (at least 1), as the Unicode standard recommends.
int Utf8Sequence(const unsigned char* p, int* span) {
  const unsigned char lead = p[0];
  int trail = 0;
  // These bounds apply to the second byte only, where some lead bytes narrow them; the loop then
  // restores the full trail range 80 to BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    *span = 1;
    return 0;
  }
  for (int i = 1; i <= trail; ++i) {
    // The terminating zero is below the lower bound, so a sequence cut off by the end of the
    // string stops here and nothing past it is read. For E2 82 followed by a quote, the test fails
    // at i = 2: the span is 2, one replacement covers both bytes, and the quote is then handled on
    // its own.
    if (p[i] < low || p[i] > high) {
      *span = i;
      return 0;
    }
    low = 0x80;
    high = 0xBF;
  }
  *span = trail + 1;
  return trail + 1;
}

}  // namespace

void AppendJsonString(std::string& out, const char* text) {
  out += '"';
  const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
  while (*p) {
    const unsigned char c = *p;
    if (c >= 0x80) {
      // Bytes that are not UTF-8 become U+FFFD, so that the line stays valid JSON.
      int span = 0;
      const int length = Utf8Sequence(p, &span);
      if (length > 0) {
        out.append(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
      } else {
        out += "\xEF\xBF\xBD";
      }
      p += span;
      continue;
    }
    ++p;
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
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(value)) {
    snprintf(buf, size, "null");
  } else {
    snprintf(buf, size, "%.9g", static_cast<double>(value));
  }
}

// Array elements and the outermost value pass a null key and get only the comma. In an object,
// Int("a", 1) then Int("b", 2) gives "a":1,"b":2, as the first call leaves m_needComma set.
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
  // Key has just set the flag; left so, the first member would follow a stray comma.
  m_needComma = false;
}

void CJsonWriter::EndObject() {
  m_out += '}';
  // The closed object is itself an element, so its next sibling needs a comma. An empty object
  // would otherwise leave the flag false.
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

// Writes the bare value, so the caller deals with key and comma first.
void CJsonWriter::Number(const char* format, double value) {
  // The longest %.17g result, such as -1.7976931348623157e+308, takes 24 characters.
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
    // Separates the components by hand, because Number does not look at m_needComma.
    if (i) m_out += ',';
    Number("%.9g", static_cast<double>(value[i]));
  }
  m_out += ']';
}

namespace {

// Moves `p` past the digits there; false when there are none.
bool SkipDigits(const char*& p) {
  const char* start = p;
  while (isdigit(static_cast<unsigned char>(*p))) ++p;
  return p != start;
}

bool IsJsonNumber(const char* p) {
  if (*p == '-') ++p;
  // A leading zero must stand alone: in "012" the 1 is left over and the final test rejects the
  // text.
  if (*p == '0') {
    ++p;
  } else if (!SkipDigits(p)) {
    return false;
  }
  if (*p == '.' && !SkipDigits(++p)) return false;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!SkipDigits(p)) return false;
  }
  return *p == '\0';
}

}  // namespace

void CJsonWriter::NumberText(const char* key, const char* text) {
  Key(key);
  // The key is already out, so something must follow it even when the text is unusable.
  m_out += text && IsJsonNumber(text) ? text : "null";
}

namespace {

// Cuts text that is too long to size - 1 characters and always terminates it.
void CopyField(char* dst, size_t size, const char* src) { snprintf(dst, size, "%s", src ? src : ""); }

}  // namespace

void CTraceEvents::Add(const char* side, const char* type, const char* name, const char* valueKind,
                       const char* valueJson) {
  // A full array keeps the earliest events and only counts the later ones.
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
