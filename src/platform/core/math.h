#pragma once
// Small value types shared by every layer: world positions, colours of tint, angles.
#include <algorithm>
#include <cmath>

#include "platform/math/portable_math.h"

namespace yokus {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Linear interpolation whose fraction is clamped to [0, 1], as the game's smoothing expects.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// The z component of the unit quaternion of a rotation by `degrees` about the view axis.
inline float QuaternionZ(float degrees) { return PortableSin(degrees * kDegToRad * 0.5f); }
inline float QuaternionW(float degrees) { return PortableCos(degrees * kDegToRad * 0.5f); }

inline Vec2 Rotate(Vec2 v, float degrees) {
  float c = PortableCos(degrees * kDegToRad), s = PortableSin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace yokus
