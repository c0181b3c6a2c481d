// The tests' JSON reader gives back every number the trace writes to the bit: a float's 9
// significant digits and a double's 17. The number's own text is read, not nlohmann::json's
// double, wherever the two could differ.
#include "json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "trace.h"

namespace {

template <typename T>
using BitsOf = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

// How the trace writes the value: one element of an array.
template <typename T>
std::string Written(T value) {
  CJsonWriter writer;
  writer.BeginArray(nullptr);
  if constexpr (std::is_same_v<T, float>) {
    writer.Float(nullptr, value);
  } else {
    writer.Double(nullptr, value);
  }
  writer.EndArray();
  return writer.Text();
}

template <typename T>
T Read(const std::string& text) {
  const Json json = Json::Parse(text);
  EXPECT_TRUE(json.ok()) << text;
  if (!json.ok()) return NAN;
  if constexpr (std::is_same_v<T, float>) {
    return json.at(0).AsFloat();
  } else {
    return json.at(0).AsDouble();
  }
}

// nlohmann::json's own reading: its double, cast to float.
float ThroughDouble(const std::string& text) {
  return static_cast<float>(nlohmann::json::parse(text)[0].get<double>());
}

template <typename T>
struct WrittenCase {
  const char* row;
  T value;
  const char* text;  // what the trace writes
};

// The trace writes the case's text; the reader, and nlohmann::json through its double, read the
// value back from it to the bit.
template <typename T>
void ExpectReadBack(const WrittenCase<T>& c) {
  SCOPED_TRACE(c.row);
  const std::string text = Written(c.value);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(std::bit_cast<BitsOf<T>>(Read<T>(text)), std::bit_cast<BitsOf<T>>(c.value));
  const T throughDouble = static_cast<T>(nlohmann::json::parse(text)[0].get<double>());
  EXPECT_EQ(std::bit_cast<BitsOf<T>>(throughDouble), std::bit_cast<BitsOf<T>>(c.value));
}

TEST(JsonNumbers, AFloatsNineDigitsReadBackToItsBits) {
  const WrittenCase<float> cases[] = {
      {"a battery one lit tick below full", 0x1.8ffffcp+6f, "[99.9999847]"},
      {"just below 0.99", 0x1.fae146p-1f, "[0.98999995]"},
      {"one", 1.0f, "[1]"},
      {"an integer, the largest below 2^24", 0x1.fffffep+23f, "[16777215]"},
      {"the smallest denormal", 0x1p-149f, "[1.40129846e-45]"},
      {"a denormal", 0x1.5p-140f, "[9.41672568e-43]"},
      {"the largest denormal", 0x1.fffffcp-127f, "[1.17549421e-38]"},
      {"the smallest normal", FLT_MIN, "[1.17549435e-38]"},
      {"the largest float", FLT_MAX, "[3.40282347e+38]"},
      {"the largest float, negative", -FLT_MAX, "[-3.40282347e+38]"},
      // Among the floats whose 9 digits lie farthest from them, 0.083 of a float step (the most
      // over every float): no float's text comes near a rounding midpoint, half a step away.
      {"text far from its float", 0x1.fbd1dap-94f, "[1.00149784e-28]"},
      {"text far from its float, negative", -0x1.fe4b8p-94f, "[-1.00637928e-28]"},
  };
  for (const WrittenCase<float>& c : cases) ExpectReadBack(c);
}

// Floats spread over every exponent and sign, written and read back.
TEST(JsonNumbers, FloatsAcrossTheRangeReadBackToTheirBits) {
  int read = 0;
  for (uint64_t bits = 0; bits <= UINT32_MAX; bits += 40009) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    const std::string text = Written(value);
    ASSERT_EQ(std::bit_cast<uint32_t>(Read<float>(text)), bits) << text;
    ASSERT_EQ(std::bit_cast<uint32_t>(ThroughDouble(text)), bits) << text;
    ++read;
  }
  EXPECT_GT(read, 100000);
}

// nlohmann::json reads "-0" as the integer 0; the reader keeps the sign.
TEST(JsonNumbers, NegativeZeroKeepsItsSign) {
  const std::string text = Written(-0.0f);
  ASSERT_EQ(text, "[-0]");
  EXPECT_TRUE(nlohmann::json::parse(text)[0].is_number_integer());
  const Json json = Json::Parse(text);
  EXPECT_EQ(std::bit_cast<uint32_t>(json.at(0).AsFloat()), 0x80000000u);
  EXPECT_EQ(std::bit_cast<uint64_t>(json.at(0).AsDouble()), 0x8000000000000000u);
  EXPECT_EQ(std::bit_cast<uint32_t>(Read<float>(Written(0.0f))), 0u);
}

TEST(JsonNumbers, ADoublesSeventeenDigitsReadBackToItsBits) {
  const WrittenCase<double> cases[] = {
      {"a tick interval", 0.015, "[0.014999999999999999]"},
      {"a time after many ticks", 4321 * 0.015, "[64.814999999999998]"},
      {"a tenth", 0.1, "[0.10000000000000001]"},
      {"one and half a float step", 0x1.000001p+0, "[1.0000000596046448]"},
      {"the smallest denormal", 0x1p-1074, "[4.9406564584124654e-324]"},
      {"the smallest normal", DBL_MIN, "[2.2250738585072014e-308]"},
      {"the largest double", DBL_MAX, "[1.7976931348623157e+308]"},
  };
  for (const WrittenCase<double>& c : cases) ExpectReadBack(c);
}

// A float read from a text at or beside a float rounding midpoint is the float nearest the text,
// ties to even. Through a double it can round twice: the 17 digits of the doubles 1 + 2^-24 and
// 1 + 3 * 2^-24 lie just above and just below those midpoints, but read as doubles they are the
// midpoints themselves, which then round to even, to the far side of the text.
TEST(JsonNumbers, AFloatIsTheOneNearestTheTextBesideAMidpoint) {
  struct Case {
    const char* text;
    float nearest;
    float throughDouble;
  };
  const Case cases[] = {
      {"[16777217]", 0x1p+24f, 0x1p+24f},
      {"[16777219]", 0x1.000004p+24f, 0x1.000004p+24f},
      {"[1.000000059604644775390625]", 1.0f, 1.0f},
      {"[1.0000000596046446]", 1.0f, 1.0f},
      {"[1.0000000596046448]", 0x1.000002p+0f, 1.0f},
      {"[1.0000001788139343]", 0x1.000002p+0f, 0x1.000004p+0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::bit_cast<uint32_t>(Read<float>(c.text)), std::bit_cast<uint32_t>(c.nearest));
    EXPECT_EQ(std::bit_cast<uint32_t>(ThroughDouble(c.text)), std::bit_cast<uint32_t>(c.throughDouble));
  }
}

}  // namespace
