// Float to int by rounding toward zero, defined for every float: values beyond the range of an
// int give its nearest end, NaN gives 0 (a plain conversion would be undefined there).
#pragma once

#include <climits>

inline int TruncateToInt(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}
