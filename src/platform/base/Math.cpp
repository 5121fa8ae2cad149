/*
 * Number, rotation, curve and box helpers built on glm. Normalized turns a vector without a usable
 * direction into zero, and the rotation builders test for that zero before they need an axis.
 * Repeat does the wrapping for DeltaAngle and ToEuler. Angles go in and out in degrees and are
 * radians only inside.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace pt {
namespace {

constexpr float Tiny = 1e-6f;

Vec3 AnyPerpendicular(Vec3 direction) {
  // Expects a unit direction. The helper axis changes near z, because the cross product of nearly
  // parallel vectors vanishes.
  return Normalized(glm::cross(direction, std::abs(direction.z) < 0.9f ? WorldForward : WorldRight));
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned value = 0;
  const char* last = text.data() + text.size();
  if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to the full length, which is the same place as 0.
  return wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn stays +180.
  return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Converting a double outside the range of int is undefined, so the clamp has to come before the
  // cast.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > Tiny ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
  // The vectors need not be unit length, and the result stays accurate near 0 and 180 degrees,
  // where an arc cosine loses digits.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Looking straight up or down, roll and yaw are the same turn; call it yaw.
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  if (forward == Vec3(0)) return NoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // With up parallel to the direction the cross product is zero, so another perpendicular serves
  // as right.
  if (right == Vec3(0)) right = -AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  if (axis != Vec3(0)) return AngleAxis(AngleBetween(from, to), axis);
  // No axis means parallel, opposite or zero vectors. Opposite ones get a half turn about some
  // perpendicular.
  return glm::dot(from, to) >= 0 ? NoRotation : AngleAxis(180, AnyPerpendicular(Normalized(from)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
  return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps a
  // dot product rounded above 1 from giving NaN.
  return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Vec3 CubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float fraction) {
  const float t = fraction;
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float fraction) {
  // The tangent at p1 is half of p2 - p0, and a Bezier control point lies a third of the tangent
  // away, hence the sixth.
  return CubicBezier(p1, p1 + (p2 - p0) / 6.0f, p2 - (p3 - p1) / 6.0f, p2, fraction);
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = extents();
  // Sums how far each half side reaches along the world axes, so the result encloses the turned
  // box: half sides of 1 turned 45 degrees about z reach 1.41 in x and y. The matrix must be
  // affine, as w is dropped.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {middle - reach, middle + reach};
}

}  // namespace pt
