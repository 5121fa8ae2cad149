#include "platform/render/WaterPattern.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "platform/base/Math.h"

namespace pt {
namespace {

constexpr int Size = 256;

// A fixed point inside a cell of a grid that repeats every `period` cells.
Vec2 Seed(glm::ivec2 cell, int period) {
  const glm::uvec2 wrapped = (cell + period) % period;
  uint32_t hash = (wrapped.x * 73856093U ^ wrapped.y * 19349663U ^ period) * 2654435761U;
  hash = (hash ^ hash >> 15) * 2246822519U;
  return Vec2(cell) + 0.15f + Vec2(hash >> 24, hash >> 8 & 255) * (0.7f / 255);
}

// The distances to the three nearest seeds, nearest first.
Vec3 SeedDistances(Vec2 uv, int period) {
  const Vec2 at = uv * static_cast<float>(period);
  float distances[9];
  for (int i = 0; i < 9; ++i) {
    distances[i] = glm::distance(at, Seed(glm::ivec2(at) + glm::ivec2(i % 3 - 1, i / 3 - 1), period));
  }
  std::ranges::partial_sort(distances, distances + 3);
  return {distances[0], distances[1], distances[2]};
}

float Noise(Vec2 uv, float period) { return glm::perlin(uv * period, Vec2(period)); }

Vec3 PatternAt(Vec2 uv) {
  // Lines thicken where three cells meet, which rounds the cells off.
  const Vec2 bent = glm::fract(uv + Vec2(Noise(uv, 8), Noise(uv + 0.37f, 8)) * 0.022f);
  const Vec3 cells = SeedDistances(bent, 7);
  const float nearEdge = std::exp((cells.x - cells.y) * 9) + std::exp((cells.x - cells.z) * 9);
  const float ripple = glm::smoothstep(0.42f, 0.68f, nearEdge);

  const float swell = 0.5f + 0.55f * Noise(uv, 3) + 0.25f * Noise(uv, 7);
  const float billow = SeedDistances(uv, 20).x;
  const float cloud = 0.5f + 0.55f * Noise(uv + 0.21f, 5) - 0.2f * billow * billow;
  return glm::clamp(Vec3(ripple, swell, cloud), 0.0f, 1.0f);
}

}  // namespace

Picture MakeWaterPattern() {
  Picture picture{Size, Size};
  for (int i = 0; i < Size * Size; ++i) {
    const glm::u8vec3 pixel = PatternAt(Vec2(i % Size, i / Size) / static_cast<float>(Size)) * 255.0f;
    picture.rgba.insert(picture.rgba.end(), {pixel.r, pixel.g, pixel.b, 255});
  }
  return picture;
}

}  // namespace pt
