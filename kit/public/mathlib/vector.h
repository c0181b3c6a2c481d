// Three-component single-precision vectors and angles (degrees: pitch, yaw, roll).
#pragma once

#include <cmath>
#include <cstring>

// Holds three floats that start at zero; the binary operators return new values, while the
// compound ones change the vector in place. QAngle is the same type, so the compiler won't catch
// angles passed as positions. BitwiseEqual compares the whole struct's bytes, so any added member
// would count there too.
struct Vector {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vector() = default;
  constexpr Vector(float ix, float iy, float iz) : x(ix), y(iy), z(iz) {}

  // Index 0 is x, 1 is y, 2 is z, by their order in memory; `i` isn't range-checked.
  float& operator[](int i) { return (&x)[i]; }
  float operator[](int i) const { return (&x)[i]; }
  Vector operator+(const Vector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vector operator-(const Vector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vector operator*(float f) const { return {x * f, y * f, z * f}; }
  Vector& operator+=(const Vector& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  Vector& operator-=(const Vector& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  // Compares by value: -0 equals 0, and a NaN component makes a vector unequal even to itself.
  bool operator==(const Vector& v) const { return x == v.x && y == v.y && z == v.z; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Leaves out z: (3, 4, 12) gives 5 here and 13 from Length.
  float Length2D() const { return std::sqrt(x * x + y * y); }
  void Zero() { x = y = z = 0.0f; }
};

using QAngle = Vector;

// Bit-for-bit equality, as networked stores compare (so -0 differs from 0, NaN equals itself).
inline bool BitwiseEqual(const Vector& a, const Vector& b) { return std::memcmp(&a, &b, sizeof(Vector)) == 0; }

// A vector with itself gives its squared length, without the square root.
constexpr float DotProduct(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
