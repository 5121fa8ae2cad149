#pragma once

// Rotations, curves, boxes and colours, over the vectors of Vectors.h.

#include <optional>
#include <string_view>

#include "platform/base/Vectors.h"

namespace pt {

// Red, green, blue and alpha from 0 to 1, as a designer would pick them (not linear light).
using Color = glm::vec4;

inline const Color White{1, 1, 1, 1};

// From 0xRRGGBB.
inline Color Rgb(unsigned hex, float alpha = 1) {
  return {Vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f, alpha};
}
// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
inline Color WithAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }

inline float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
// The fraction is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// Wraps into 0..length.
float Repeat(float value, float length);
// The shortest signed turn from one angle to the other.
float DeltaAngle(float from, float to);

// Halves go to the even neighbour. Values beyond the range saturate, and NaN gives 0.
int RoundToInt(double value);
int TruncateToInt(double value);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
float AngleBetween(Vec3 a, Vec3 b);

// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that turns +z to the direction. No rotation for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = WorldUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float fraction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);

Vec3 CubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float fraction);
// The point between p1 and p2 on the curve through all four.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float fraction);

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Intersects(const Bounds& other) const;
  Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

}  // namespace pt
