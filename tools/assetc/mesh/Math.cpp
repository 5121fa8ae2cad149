/*
 * Supplies rotations, transforms, colour conversion and repeatable randomness. Noise, Dice and
 * HashBytes all rest on Scramble, which keeps nothing between calls, so equal inputs give equal
 * results; Dice alone carries a state, and its results depend on how often it was called.
 */
#include "mesh/Math.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace pt {
namespace {

uint64_t Scramble(uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

// A float holds 24 bits exactly, so the result is never rounded up to 1.
float ToUnit(uint64_t bits) { return static_cast<float>(bits >> 40) / static_cast<float>(1 << 24); }

float LatticeValue(glm::ivec3 cell) {
  const auto spread = [](int coordinate, uint64_t prime) {
    return static_cast<uint64_t>(coordinate) * prime;
  };
  // Without the + 1, the cell at the origin would scramble 0, which Scramble leaves at 0, and
  // would get exactly -1.
  return ToUnit(
             Scramble(spread(cell.x, 73856093) + spread(cell.y, 19349663) + spread(cell.z, 83492791) + 1)) *
             2 -
         1;
}

}  // namespace

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = NormalizeOr(forward, {0, 0, 1});
  // When forward is parallel to up, the first cross product vanishes; for a vertical forward the
  // second one then gives +x.
  const Vec3 x = NormalizeOr(glm::cross(up, z), NormalizeOr(glm::cross(Vec3(0, 0, -z.y), z), {1, 0, 0}));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

void Decompose(const Mat4& matrix, Vec3& position, Quat& rotation, Vec3& scale) {
  const glm::mat3 axes(matrix);
  position = matrix[3];
  scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  // A rotation cannot mirror, so the flip goes into the x scale. The rotation is built from the
  // other two axes and is unaffected.
  if (glm::determinant(axes) < 0) scale.x = -scale.x;
  rotation = LookRotation(axes[2], NormalizeOr(axes[1], {0, 1, 0}));
}

Vec3 NormalizeOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-9f ? vector / length : fallback;
}

Vec3 SrgbToLinear(Vec3 color) {
  for (int i = 0; i < 3; ++i) {
    color[i] = color[i] <= 0.04045f ? color[i] / 12.92f : std::pow((color[i] + 0.055f) / 1.055f, 2.4f);
  }
  return color;
}

Vec3 LinearToSrgb(Vec3 color) {
  for (int i = 0; i < 3; ++i) {
    color[i] = color[i] <= 0.0031308f ? color[i] * 12.92f : 1.055f * std::pow(color[i], 1 / 2.4f) - 0.055f;
  }
  return color;
}

float Noise(Vec3 point) {
  const glm::ivec3 cell = glm::floor(point);
  const Vec3 blend = glm::smoothstep(Vec3(0), Vec3(1), glm::fract(point));
  float sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 offset(corner & 1, (corner >> 1) & 1, corner >> 2);
    const Vec3 weight = glm::mix(1.0f - blend, blend, Vec3(offset));
    sum += LatticeValue(cell + offset) * weight.x * weight.y * weight.z;
  }
  return sum;
}

float SmoothMin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  // Equal values dip the most, by k / 4: 0.02 for k = 0.08. Values k or more apart give the plain
  // minimum.
  const float overlap = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::min(a, b) - overlap * overlap * k * 0.25f;
}

float Dice::Next() {
  state += 0x9E3779B97F4A7C15ull;
  return ToUnit(Scramble(state));
}

uint64_t HashBytes(std::string_view bytes, uint64_t seed) {
  uint64_t hash = 0xCBF29CE484222325ull ^ Scramble(seed);
  // The cast keeps the hash the same whether char is signed or not.
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3ull;
  return Scramble(hash);
}

}  // namespace pt
