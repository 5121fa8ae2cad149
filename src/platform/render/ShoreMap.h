#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Mesh.h"

namespace pt {

// How far each spot of the sea is from the nearest waterline. The sea takes its shallows and foam from it.
struct ShoreMap {
  // Beyond this distance the sea is as deep as it gets.
  static constexpr float Reach = 22;
  // Nearer than this the shallows let the sea bed show through, and foam forms.
  static constexpr float ClearReach = 0.58f / 0.11f;

  // What a stretch of the sea needs drawn.
  enum class Water : uint8_t {
    // Land lies over all of it.
    none,
    deep,
    // Shallows, with no foam and nothing seen through them.
    coast,
    // Foam, and shallows that show the sea bed.
    clearCoast,
  };

  struct Land {
    const Mesh* mesh;
    Mat4 toWorld;
  };

  // Empty when no land crosses the level.
  static ShoreMap Build(std::span<const Land> lands, float level);

  // The area covered, in world x and z.
  Vec2 origin{0};
  float cellSize = 1;
  int width = 0;
  int height = 0;
  // The square root of distance / Reach, which keeps the fine steps near the foam.
  std::vector<uint8_t> cells;
  // Whether land stands above the sea there, hiding it from any eye above the water.
  std::vector<bool> dry;

  Vec2 size() const { return Vec2(width, height) * cellSize; }
  // The most that the sea shows in that part of the world.
  Water WaterIn(Vec2 from, Vec2 to) const;
};

}  // namespace pt
