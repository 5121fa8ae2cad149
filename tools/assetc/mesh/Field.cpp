/*
 * Evaluates signed distances for a few solids and turns a field into a mesh. WrapField samples the
 * field on a grid, puts one vertex in each cell where it finds a crossing, then joins the vertices
 * of neighbouring cells into quads. The second pass looks vertices up by cell, so the first has to
 * finish before it.
 */
#include "mesh/Field.h"

namespace pt {
namespace {

using Cell = glm::ivec3;

/// A field's values at the corners of a regular grid.
class Samples {
 public:
  // Leaves a margin of one cell on each side: a size of 1 with cells of 0.25 gives 4 + 3 = 7
  // samples, from min - 0.25 to max + 0.25.
  Samples(const Field& field, const Bounds& bounds, float cell)
      : origin(bounds.min - cell), cell(cell), count(Cell(glm::ceil(bounds.Size() / cell)) + 3) {
    values.resize(static_cast<size_t>(count.x) * count.y * count.z);
    ForEach((count + BlockSize - 1) / BlockSize, [&](Cell block) { SampleBlock(field, block * BlockSize); });
  }

  template <class Visit>
  static void ForEach(Cell size, const Visit& visit) {
    for (int z = 0; z < size.z; ++z) {
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) visit(Cell(x, y, z));
      }
    }
  }

  size_t Index(Cell at) const { return (static_cast<size_t>(at.z) * count.y + at.y) * count.x + at.x; }
  float At(Cell at) const { return values[Index(at)]; }
  Vec3 Position(Vec3 at) const { return origin + at * cell; }

  /// The mean of the points where the surface crosses a cell's edges.
  std::optional<Vec3> Crossing(Cell at) const {
    Vec3 sum(0);
    float crossings = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const Cell from = at + Cell(corner & 1, (corner >> 1) & 1, corner >> 2);
      for (int axis = 0; axis < 3; ++axis) {
        // Starting only from an edge's lower corner visits each of the 12 edges once.
        if (corner & (1 << axis)) continue;
        Cell to = from;
        ++to[axis];
        const float a = At(from), b = At(to);
        if ((a < 0) == (b < 0)) continue;
        sum += glm::mix(Vec3(from), Vec3(to), a / (a - b));
        ++crossings;
      }
    }
    return crossings > 0 ? std::optional(Position(sum / crossings)) : std::nullopt;
  }

  const Vec3 origin;
  const float cell;
  const Cell count;

 private:
  static constexpr int BlockSize = 4;

  void SampleBlock(const Field& field, Cell first) {
    // A block well clear of the surface needs only its sign.
    const float atCentre = field(Position(Vec3(first) + (BlockSize - 1) / 2.0f));
    // The farthest sample lies about 2.6 cells from the centre, well within the limit of 6.4, so
    // all share its sign if the field is close to a true distance. The stored size is only rough,
    // but sizes matter only where signs differ.
    const bool clear = std::abs(atCentre) > cell * BlockSize * 1.6f;
    ForEach(glm::min(Cell(BlockSize), count - first), [&](Cell offset) {
      values[Index(first + offset)] = clear ? atCentre : field(Position(first + offset));
    });
  }

  std::vector<float> values;
};

}  // namespace

// Exact on the surface, an estimate elsewhere. At the centre the formula would be 0 / 0, hence the
// early return.
float EllipsoidDistance(Vec3 point, Vec3 radii) {
  const float reach = glm::length(point / radii);
  if (reach < 1e-6f) return -std::min({radii.x, radii.y, radii.z});
  return reach * (reach - 1) / glm::length(point / (radii * radii));
}

float RoundBoxDistance(Vec3 point, Vec3 halfSize, float rounding) {
  const Vec3 beyond = glm::abs(point) - halfSize + rounding;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) -
         rounding;
}

float RodDistance(Vec3 point, Vec3 a, Vec3 b, float radiusA, float radiusB) {
  const Vec3 axis = b - a;
  const float t = glm::clamp(glm::dot(point - a, axis) / std::max(glm::dot(axis, axis), 1e-12f), 0.0f, 1.0f);
  return glm::distance(point, a + axis * t) - glm::mix(radiusA, radiusB, t);
}

Vec3 FieldNormal(const Field& field, Vec3 point, float step) {
  Vec3 slope(0);
  // The four corners of a tetrahedron sum to zero, so the field's own value cancels and its slope
  // remains, for four calls instead of the six of central differences.
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    slope += corner * field(point + corner * step);
  }
  return NormalizeOr(slope, {0, 1, 0});
}

Mesh WrapField(const Field& field, const Bounds& bounds, float cell) {
  const Samples samples(field, bounds, cell);
  Mesh mesh;
  Indices vertexOfCell(samples.Index(samples.count - 1) + 1);
  Samples::ForEach(samples.count - 1, [&](Cell at) {
    const std::optional<Vec3> point = samples.Crossing(at);
    if (!point) return;
    const Vec3 normal = FieldNormal(field, *point, cell / 2);
    // Moves the vertex towards the surface, by half a cell at most in case the field overstates
    // its distance.
    const float error = glm::clamp(field(*point), -cell / 2, cell / 2);
    vertexOfCell[samples.Index(at)] = mesh.Add({.position = *point - normal * error, .normal = normal});
  });

  // Each grid edge that the surface crosses joins the vertices of the four cells around it.
  Samples::ForEach(samples.count - 1, [&](Cell at) {
    for (int axis = 0; axis < 3; ++axis) {
      Cell along(0), u(0), v(0);
      along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
      const bool inside = samples.At(at) < 0;
      // An edge on the low border lacks some of its four cells, and looking them up would step
      // outside the grid.
      if (at[(axis + 1) % 3] == 0 || at[(axis + 2) % 3] == 0 || inside == (samples.At(at + along) < 0))
        continue;
      // Swapping reverses the winding, so triangles run counter-clockwise seen from outside,
      // whichever end of the edge is inside.
      if (!inside) std::swap(u, v);
      const auto vertex = [&](Cell offset) { return vertexOfCell[samples.Index(at - offset)]; };
      mesh.indices.insert(mesh.indices.end(), {vertex(Cell(0)), vertex(u), vertex(u + v), vertex(Cell(0)),
                                               vertex(u + v), vertex(v)});
    }
  });
  return mesh;
}

}  // namespace pt
