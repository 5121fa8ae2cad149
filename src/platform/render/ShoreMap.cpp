#include "platform/render/ShoreMap.h"

#include <algorithm>

namespace pt {
namespace {

constexpr float FinestCell = 0.3f;
constexpr float MostCells = 1024;
constexpr float Nowhere = 1e6f;
constexpr uint8_t Deep = 255;

// Points along every line where the land cuts the level, in world x and z.
std::vector<Vec2> Waterline(std::span<const ShoreMap::Land> lands, float level) {
  std::vector<Vec2> points;
  for (const auto& [mesh, toWorld] : lands) {
    const Bounds bounds = mesh->bounds.Transformed(toWorld);
    if (bounds.min.y > level || bounds.max.y < level) continue;
    std::vector<Vec3> world;
    for (const Vec3& position : mesh->positions) world.emplace_back(toWorld * Vec4(position, 1));

    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      Vec2 ends[2];
      int found = 0;
      for (size_t edge = 0; edge < 3; ++edge) {
        const Vec3 a = world[mesh->indices[i + edge]];
        const Vec3 b = world[mesh->indices[i + (edge + 1) % 3]];
        if ((a.y < level) == (b.y < level)) continue;
        const Vec3 crossing = glm::mix(a, b, (level - a.y) / (b.y - a.y));
        ends[found++] = {crossing.x, crossing.z};
      }
      if (found != 2) continue;
      const int steps = static_cast<int>(glm::distance(ends[0], ends[1]) / (FinestCell / 2)) + 1;
      for (int step = 0; step < steps; ++step)
        points.push_back(glm::mix(ends[0], ends[1], (step + 0.5f) / steps));
    }
  }
  return points;
}

// Hands each cell's nearest point on to its neighbours, in one sweep down and one up.
void Spread(std::vector<Vec2>& nearest, int width, int height) {
  for (const int step : {1, -1}) {
    for (int y = step > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += step) {
      Vec2* row = &nearest[static_cast<size_t>(y) * width];
      auto offer = [&](int x, Vec2 point) {
        const Vec2 toOffered = point - Vec2(x, y);
        const Vec2 toKnown = row[x] - Vec2(x, y);
        if (glm::dot(toOffered, toOffered) < glm::dot(toKnown, toKnown)) row[x] = point;
      };
      for (int x = 1; x < width - 1; ++x) {
        for (int side = -1; side <= 1; ++side) offer(x, row[x + side - step * width]);
        offer(x, row[x - 1]);
      }
      for (int x = width - 2; x > 0; --x) offer(x, row[x + 1]);
    }
  }
}

}  // namespace

ShoreMap ShoreMap::Build(std::span<const Land> lands, float level) {
  const std::vector<Vec2> points = Waterline(lands, level);
  if (points.empty()) return {};
  Vec2 least = points.front();
  Vec2 most = least;
  for (const Vec2& point : points) {
    least = glm::min(least, point);
    most = glm::max(most, point);
  }

  ShoreMap map;
  const float margin = Reach + 2;
  const Vec2 span = most - least + 2 * margin;
  map.origin = least - margin;
  map.cellSize = std::max(FinestCell, std::max(span.x, span.y) / MostCells);
  map.width = static_cast<int>(span.x / map.cellSize) + 1;
  map.height = static_cast<int>(span.y / map.cellSize) + 1;

  std::vector<Vec2> nearest(static_cast<size_t>(map.width) * map.height, Vec2(Nowhere));
  for (const Vec2& point : points) {
    const Vec2 at = (point - map.origin) / map.cellSize - 0.5f;
    const Vec2 cell = glm::round(at);
    Vec2& known = nearest[static_cast<size_t>(cell.y) * map.width + static_cast<size_t>(cell.x)];
    if (glm::distance(at, cell) < glm::distance(known, cell)) known = at;
  }
  Spread(nearest, map.width, map.height);

  map.cells.reserve(nearest.size());
  for (size_t i = 0; i < nearest.size(); ++i) {
    const float distance = glm::distance(nearest[i], Vec2(i % map.width, i / map.width)) * map.cellSize;
    map.cells.push_back(static_cast<uint8_t>(std::sqrt(std::min(distance / Reach, 1.0f)) * Deep));
  }
  return map;
}

bool ShoreMap::HasShallows(Vec2 from, Vec2 to) const {
  const glm::ivec2 first = glm::max((from - origin) / cellSize - 1.0f, Vec2(0));
  const glm::ivec2 last = glm::min((to - origin) / cellSize + 1.0f, Vec2(width, height));
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      if (cells[static_cast<size_t>(y) * width + x] != Deep) return true;
    }
  }
  return false;
}

}  // namespace pt
