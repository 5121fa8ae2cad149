/*
 * Turns the land meshes that cross the water level into a grid of distances to the waterline, and
 * answers what a rectangle of sea shows. Build samples points along the cuts, drops each into its
 * cell, and has Spread pass the nearest ones on through the grid. Only then are the distances
 * packed into bytes and the land's triangles rasterized over the same grid to find the dry cells.
 * WaterIn reads the finished map without changing it.
 */
#include "platform/render/ShoreMap.h"

#include <algorithm>

namespace pt {
namespace {

// Cells grow past this only when the longer side would need more than MostCells of them: a side of
// 88 keeps 0.3, one of 614.4 gets cells of 0.6.
constexpr float FinestCell = 0.3f;
constexpr float MostCells = 1024;
// Stands for no point yet in the distance grid and for no surface yet in MarkDry, so the first
// real value found is nearer or lower.
constexpr float Nowhere = 1e6f;
constexpr uint8_t Deep = 255;

std::vector<Vec3> InWorld(const ShoreMap::Land& land) {
  std::vector<Vec3> world;
  world.reserve(land.mesh->positions.size());
  for (const Vec3& position : land.mesh->positions) world.emplace_back(land.toWorld * Vec4(position, 1));
  return world;
}

bool CutsLevel(const ShoreMap::Land& land, float level) {
  const Bounds bounds = land.mesh->bounds.Transformed(land.toWorld);
  return bounds.min.y <= level && bounds.max.y >= level;
}

// Points along every line where the land cuts the level, in world x and z.
std::vector<Vec2> Waterline(std::span<const ShoreMap::Land> lands, float level) {
  std::vector<Vec2> points;
  for (const ShoreMap::Land& land : lands) {
    if (!CutsLevel(land, level)) continue;
    const Mesh* mesh = land.mesh;
    const std::vector<Vec3> world = InWorld(land);

    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      Vec2 ends[2];
      int found = 0;
      for (size_t edge = 0; edge < 3; ++edge) {
        const Vec3 a = world[mesh->indices[i + edge]];
        const Vec3 b = world[mesh->indices[i + (edge + 1) % 3]];
        // A corner exactly at the level counts as above it, so a triangle is cut on two edges or
        // on none. The two heights also differ here, which keeps the division below from being by
        // zero.
        if ((a.y < level) == (b.y < level)) continue;
        const Vec3 crossing = glm::mix(a, b, (level - a.y) / (b.y - a.y));
        ends[found++] = {crossing.x, crossing.z};
      }
      if (found != 2) continue;
      // Points lie less than half the finest cell apart, at the middles of equal steps. A cut 0.4
      // long gets 0.4 / 0.15 = 2.67, so 3 points, and even a cut of no length gets one.
      const int steps = static_cast<int>(glm::distance(ends[0], ends[1]) / (FinestCell / 2)) + 1;
      for (int step = 0; step < steps; ++step)
        points.push_back(glm::mix(ends[0], ends[1], (step + 0.5f) / steps));
    }
  }
  return points;
}

// Hands each cell's nearest point on to its neighbours, in one sweep down and one up.
void Spread(std::vector<Vec2>& nearest, int width, int height) {
  // Points are in cell units with their fractions kept, so distances stay finer than a cell. Each
  // row takes offers from the three cells in the row just finished, then passes points right and
  // left along itself. The outermost cells are read but never written, which keeps every
  // neighbour's index inside the grid.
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

// Marks each cell whose lowest surface above the level faces up: it is inside the land there. Under a roof or
// a pier, whose lowest surface faces down, the sea still shows from the side.
void MarkDry(ShoreMap& map, std::span<const ShoreMap::Land> lands, float level) {
  std::vector<float> lowest(map.cells.size(), Nowhere);
  map.dry.assign(map.cells.size(), false);
  // Subtracting a half puts the cells' centres at whole numbers, as Build does for its points. The
  // two must agree, or the dry cells would shift against the distances.
  const auto toCell = [&](Vec3 point) { return (Vec2(point.x, point.z) - map.origin) / map.cellSize - 0.5f; };
  for (const ShoreMap::Land& land : lands) {
    if (land.mesh->bounds.Transformed(land.toWorld).max.y <= level) continue;
    const std::vector<Vec3> world = InWorld(land);
    // A mirroring transform reverses the corners' winding, so the sign of the triangle's upward
    // direction has to be turned back.
    const bool mirrored = glm::determinant(glm::mat3(land.toWorld)) < 0;
    const IndexList& indices = land.mesh->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = world[indices[i]], b = world[indices[i + 1]], c = world[indices[i + 2]];
      if (std::max({a.y, b.y, c.y}) <= level) continue;
      const float upwards = glm::cross(b - a, c - a).y * (mirrored ? -1.0f : 1.0f);
      const Vec2 pa = toCell(a), pb = toCell(b), pc = toCell(c);
      const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
      // Seen from above, an upright triangle is only a line: it covers no cell, and its area would
      // divide the weights by almost nothing.
      if (std::abs(area) < 1e-6f) continue;
      // From the first to the last cell centre within the triangle's box, cut to the map. A
      // triangle wholly off the map leaves an empty range.
      const glm::ivec2 first = glm::max(glm::ceil(glm::min(pa, glm::min(pb, pc))), Vec2(0));
      const glm::ivec2 last =
          glm::min(glm::floor(glm::max(pa, glm::max(pb, pc))), Vec2(map.width - 1, map.height - 1));
      for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
          const Vec2 p(x, y);
          // The weights of a, b and c at the cell's centre. Dividing by the signed area makes them
          // positive inside for either winding, and their sum of 1 lets them blend the corners'
          // heights.
          const float u = ((pc.x - pb.x) * (p.y - pb.y) - (p.x - pb.x) * (pc.y - pb.y)) / area;
          const float v = ((pa.x - pc.x) * (p.y - pc.y) - (p.x - pc.x) * (pa.y - pc.y)) / area;
          const float w = 1 - u - v;
          if (u < 0 || v < 0 || w < 0) continue;
          const float height = u * a.y + v * b.y + w * c.y;
          const size_t cell = static_cast<size_t>(y) * map.width + x;
          // Only the lowest surface above the level decides, whatever order the triangles come in.
          // With the level at 0, a pier's underside at 1 beats its deck at 1.5 and leaves the cell
          // wet.
          if (height <= level || height >= lowest[cell]) continue;
          lowest[cell] = height;
          map.dry[cell] = upwards > 0;
        }
      }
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
  // Wider than Reach, so that the distances run out to full depth before the map ends and join the
  // deep sea beyond it without a step.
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
    // Of the points that fall in one cell, the one nearest its centre stays.
    if (glm::distance(at, cell) < glm::distance(known, cell)) known = at;
  }
  Spread(nearest, map.width, map.height);

  map.cells.reserve(nearest.size());
  for (size_t i = 0; i < nearest.size(); ++i) {
    const float distance = glm::distance(nearest[i], Vec2(i % map.width, i / map.width)) * map.cellSize;
    // At 5.5 units the ratio is 0.25, its root 0.5 and the byte 127. Anything at Reach or farther,
    // or with no point found, becomes Deep.
    map.cells.push_back(static_cast<uint8_t>(std::sqrt(std::min(distance / Reach, 1.0f)) * Deep));
  }
  MarkDry(map, lands, level);
  return map;
}

ShoreMap::Water ShoreMap::WaterIn(Vec2 from, Vec2 to) const {
  // A cell further in still colours the edge, where the sea blends its neighbours.
  const Vec2 first = (from - origin) / cellSize - 1.0f;
  const Vec2 last = (to - origin) / cellSize + 1.0f;
  // Off the map the sea is deep.
  const bool beyond =
      first.x < 0 || first.y < 0 || last.x > static_cast<float>(width) || last.y > static_cast<float>(height);
  const glm::ivec2 start = glm::max(first, Vec2(0));
  const glm::ivec2 end = glm::min(last, Vec2(width, height));
  // The root scale gives 124 at ClearReach, and the 2 added makes 126 the first byte that counts
  // as plain coast, so rounding cannot lose a clear cell.
  const auto clearFrom = static_cast<uint8_t>(std::sqrt(ClearReach / Reach) * Deep) + 2;
  Water most = beyond ? Water::deep : Water::none;
  for (int y = start.y; y < end.y; ++y) {
    for (int x = start.x; x < end.x; ++x) {
      const size_t cell = static_cast<size_t>(y) * width + x;
      if (dry[cell]) continue;
      const Water here = cells[cell] == Deep       ? Water::deep
                         : cells[cell] < clearFrom ? Water::clearCoast
                                                   : Water::coast;
      // This relies on the order of Water's values, from none up to clearCoast. Dry cells add
      // nothing, so a stretch wholly on the map and wholly dry stays none.
      most = std::max(most, here);
      if (most == Water::clearCoast) return most;
    }
  }
  return most;
}

}  // namespace pt
