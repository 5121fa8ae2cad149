// The asset compiler's geometry, on the game's own vector types: a model faces +z.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/base/Vectors.h"

namespace pt {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Tau = 2 * Pi;

/// The rotation that points +z along `forward` and keeps +y as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
void Decompose(const Mat4& matrix, Vec3& position, Quat& rotation, Vec3& scale);
Vec3 NormalizeOr(Vec3 vector, Vec3 fallback);
Vec3 SrgbToLinear(Vec3 color);
Vec3 LinearToSrgb(Vec3 color);
/// Smooth noise in [-1, 1], with features about one unit wide.
float Noise(Vec3 point);
/// A minimum that rounds the crease over a width of `k`.
float SmoothMin(float a, float b, float k);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

/// A small random sequence that is the same on every machine.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state(seed) {}
  float Next();  ///< In [0, 1).
  float Between(float low, float high) { return low + (high - low) * Next(); }

 private:
  uint64_t state;
};

uint64_t HashBytes(std::string_view bytes, uint64_t seed = 0);

}  // namespace pt
