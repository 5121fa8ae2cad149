/*
 * Builds the vertices, normals, uv and triangles of the basic shapes. The grid shapes add their
 * vertices in rows of equal width and then call JoinRows, which finds neighbours by index alone,
 * so nothing may be added between those rows. Seams and sharp edges are made by repeating a
 * position with another uv or normal. Round shapes start as a profile, a chain of positions with
 * normals, which MakeLathe turns round the y axis. The box and the extrusion get their uv last,
 * from the bounds of the finished mesh.
 */
#include "shapes/Primitives.h"

#include <algorithm>

#include "mesh/Curve.h"

namespace pt {
namespace {

/// The cosine of the widest corner that is still shaded as smooth.
constexpr float SmoothCorner = 0.55f;

// `count` must be above zero, or the division puts NaN or infinity into positions and uv.
float Share(size_t index, size_t count) { return static_cast<float>(index) / static_cast<float>(count); }

// The normal lies to the right of the direction of travel: going up from (1, 0) to (1, 2) gives
// (1, 0), away from the axis. Two equal points also give (1, 0).
Vec2 Outward(Vec2 from, Vec2 to) { return NormalizeOr({to.y - from.y, from.x - to.x, 0}, {1, 0, 0}); }

/// Joins rows of `width` vertices that were added one after another from `first`.
void JoinRows(Mesh& mesh, size_t first, size_t width, size_t rows) {
  // Writing `row + 1 < rows` copes with zero rows, where the unsigned `rows - 1` would wrap round.
  for (size_t row = 0; row + 1 < rows; ++row) {
    for (size_t column = 0; column + 1 < width; ++column) {
      const auto a = static_cast<uint32_t>(first + row * width + column);
      const auto above = static_cast<uint32_t>(a + width);
      // The order of the corners decides which way the quad faces, so callers choose the facing by
      // the order in which they add rows and columns.
      mesh.AddQuad(a, a + 1, above + 1, above);
    }
  }
}

// Lays uv over the x and y extent and drops z, so front and back share the same uv. The floor
// under the size keeps a flat mesh from dividing by zero.
void MapAcross(Mesh& mesh) {
  const Bounds bounds = mesh.GetBounds();
  for (Vertex& vertex : mesh.vertices)
    vertex.uv = (vertex.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
}

// With three radii, u = 0.75 gives `along` = 1.5, halfway between the second and the third. A
// single radius holds for the whole length; an empty list isn't allowed.
float RadiusAt(std::span<const float> radii, float u) {
  const float along = u * static_cast<float>(radii.size() - 1);
  const size_t index = std::min(static_cast<size_t>(along), radii.size() - 1);
  return glm::mix(radii[index], radii[std::min(index + 1, radii.size() - 1)],
                  along - static_cast<float>(index));
}

}  // namespace

// Sides grow with the square root of the radius: at detail 1 a radius of 0.25 gets 9 sides and a
// radius of 4 gets 29.
int SidesFor(float radius, float detail) {
  return std::clamp(static_cast<int>(std::lround((2.5f + 13 * std::sqrt(std::abs(radius))) * detail)), 4, 64);
}

// Needs two points or more, as the first takes its normal from the span to the second. Points
// listed from bottom to top get normals that face away from the axis.
Profile MakeProfile(std::span<const Vec2> points) {
  Profile profile;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 before = i > 0 ? Outward(points[i - 1], points[i]) : Outward(points[0], points[1]);
    const Vec2 after = i + 1 < points.size() ? Outward(points[i], points[i + 1]) : before;
    // The dot product is the cosine of the turn. A turn of 45 degrees gives 0.71 and shares one
    // normal; a right angle gives 0 and repeats the point, once with each side's normal.
    if (glm::dot(before, after) > SmoothCorner) {
      profile.push_back({points[i], glm::normalize(before + after)});
    } else {
      profile.insert(profile.end(), {{points[i], before}, {points[i], after}});
    }
  }
  return profile;
}

// Runs from the centre of the base, up the side, to the centre of the top. Bevels have no points
// of their own: they are the gaps between the cap's edge and the side, shaded by blending the two
// normals. With a bevel of 0 the points coincide and the edge is sharp.
Profile CylinderProfile(float bottomRadius, float topRadius, float height, float bevel) {
  const Vec2 foot(bottomRadius, 0), head(topRadius, height), side = Outward(foot, head);
  const Vec2 up = Vec2(-side.y, side.x) * bevel;
  Profile profile{{{0, 0}, {0, -1}}, {{std::max(bottomRadius - bevel, 0.0f), 0}, {0, -1}}, {foot + up, side}};
  // A top this narrow has no room for a flat cap, so the side stops at nine tenths and the rest
  // runs to a tip. Radius 1, height 2 and no bevel give (0.1, 1.8) and then (0, 2).
  if (topRadius <= bevel) {
    profile.insert(profile.end(), {{glm::mix(foot, head, 0.9f), side}, {{0, height - bevel / 2}, {0, 1}}});
  } else {
    profile.insert(profile.end(),
                   {{head - up, side}, {{topRadius - bevel, height}, {0, 1}}, {{0, height}, {0, 1}}});
  }
  return profile;
}

Profile ArcProfile(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  Profile profile;
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, Share(i, steps)));
    // In floats the cosine of 90 degrees isn't quite 0. Snapping it puts the poles exactly on the
    // centre line.
    const Vec2 direction(std::abs(std::cos(angle)) < 1e-5f ? 0 : std::cos(angle), std::sin(angle));
    // Dividing by the radii gives the true normal of an ellipse; the direction itself would suit
    // only a circle.
    profile.push_back({centre + radii * direction, glm::normalize(direction / radii)});
  }
  return profile;
}

Mesh MakeLathe(const Profile& profile, int sides, float arcDegrees) {
  const auto [low, high] =
      std::ranges::minmax(profile, {}, [](const ProfilePoint& point) { return point.position.y; });
  const float height = high.position.y - low.position.y;
  Mesh mesh;
  for (size_t row = 0; row < profile.size(); ++row) {
    const auto [position, normal] = profile[row];
    // v follows height, not the row number, so points at one height share a v. A flat profile has
    // no height and falls back to the row's share.
    const float v = height > 0 ? (position.y - low.position.y) / height : Share(row, profile.size() - 1);
    // One column more than `sides` repeats the start of a full turn, so that u can reach 1 instead
    // of jumping back to 0.
    for (int side = 0; side <= sides; ++side) {
      const float u = Share(side, sides), angle = glm::radians(arcDegrees) * u;
      const Vec3 out(std::sin(angle), 0, std::cos(angle));
      mesh.Add({.position = out * position.x + Vec3(0, position.y, 0),
                .normal = out * normal.x + Vec3(0, normal.y, 0),
                .uv = {u, v}});
    }
  }
  JoinRows(mesh, 0, sides + 1, profile.size());
  return mesh;
}

Mesh MakeBox(Vec3 size, float bevel, int steps) {
  // A sphere pulled apart into its eight corners. With no bevel the corners shrink to points, each with three
  // normals.
  const float radius = steps > 0 ? bevel : 0;
  steps = std::max(steps, 1);
  // The corners' centres sit in by the radius, which keeps the outer size at `size` whatever the
  // bevel.
  const Vec3 inner = size / 2.0f - radius;
  // One step gives 2 vertices per corner, 9 columns and 4 rows. The last column repeats the first
  // to close the loop, and the quads between corners become the flat sides.
  const size_t perCorner = steps + 1, width = 4 * perCorner + 1, rows = 2 * perCorner;
  Mesh mesh;
  for (size_t row = 0; row < rows; ++row) {
    const size_t band = row / perCorner;
    const float pitch = Pi / 2 * (static_cast<float>(band) - 1 + Share(row % perCorner, steps));
    for (size_t column = 0; column < width; ++column) {
      const size_t quarter = column / perCorner % 4;
      const float yaw = Pi / 2 * (static_cast<float>(quarter) + Share(column % perCorner, steps));
      const Vec3 normal(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
      const Vec3 corner(quarter < 2 ? 1 : -1, row < perCorner ? -1 : 1,
                        quarter == 0 || quarter == 3 ? 1 : -1);
      mesh.Add({.position = corner * inner + normal * radius, .normal = normal});
    }
  }
  JoinRows(mesh, 0, width, rows);
  const auto at = [&](size_t row, size_t quarter) {
    return static_cast<uint32_t>(row * width + quarter * perCorner);
  };
  // In the first and last rows each corner has shrunk to a single point, so four indices span the
  // bottom or the top. The two orders are opposite so that both face outwards.
  mesh.AddQuad(at(0, 3), at(0, 2), at(0, 1), at(0, 0));
  mesh.AddQuad(at(rows - 1, 0), at(rows - 1, 1), at(rows - 1, 2), at(rows - 1, 3));
  MapAcross(mesh);
  return mesh;
}

Mesh MakeTube(std::span<const Vec3> path, std::span<const float> radii, int sides, bool closed,
              float squash) {
  // A closed path visits its first point again as the last ring, with v = 1.
  const size_t count = path.size(), last = closed ? count : count - 1;
  Mesh mesh;
  Vec3 up(0, 1, 0);
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 centre = path[i % count];
    // Open ends and repeated points contribute a zero direction, which leaves the ring to follow
    // its other neighbour.
    const Vec3 in = i > 0 || closed ? NormalizeOr(centre - path[(i + count - 1) % count], Vec3(0)) : Vec3(0);
    const Vec3 out = i < last || closed ? NormalizeOr(path[(i + 1) % count] - centre, Vec3(0)) : Vec3(0);
    const Quat frame = LookRotation(in + out, up);
    const Vec3 forward = frame * Vec3(0, 0, 1);
    // Each ring starts from the up direction of the last one, so the section turns gradually along
    // the path instead of twisting where it runs vertical.
    up = frame * Vec3(0, 1, 0);
    const float v = Share(i, last), radius = RadiusAt(radii, v);
    const auto addRing = [&](float scale, float shift, float lean) {
      for (int side = 0; side <= sides; ++side) {
        const float angle = Tau * Share(side, sides);
        const Vec3 round(std::cos(angle), std::sin(angle), 0);
        mesh.Add({.position = centre + frame * (round * Vec3(1, squash, 1)) * radius * scale +
                              forward * radius * shift,
                  .normal = glm::normalize(frame * glm::normalize(round * Vec3(squash, 1, 1)) * scale +
                                           forward * lean),
                  .uv = {Share(side, sides), v}});
      }
    };
    // Open ends reach past the path: a plump one is rounded by an extra ring and sticks out 0.85
    // of the radius, a thin one is a cone of half the radius. The rings are added in order from
    // start to end because JoinRows joins them so.
    const bool plump = radius > 0.15f && sides > 6;
    if (i == 0 && !closed) addRing(0, plump ? -0.85f : -0.5f, -1);
    if (i == 0 && !closed && plump) addRing(0.7f, -0.6f, -0.7f);
    addRing(1, 0, 0);
    if (i == last && !closed && plump) addRing(0.7f, 0.6f, 0.7f);
    if (i == last && !closed) addRing(0, plump ? 0.85f : 0.5f, 1);
  }
  JoinRows(mesh, 0, sides + 1, mesh.vertices.size() / (sides + 1));
  return mesh;
}

Mesh MakeExtrusion(std::vector<Vec2> outline, float depth, float bevel) {
  // Outward gives normals that leave the outline only when it runs counter-clockwise.
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  const size_t count = outline.size();
  Profile rim;
  std::vector<Vec2> rimInset, inset;
  for (size_t i = 0; i <= count; ++i) {
    const Vec2 point = outline[i % count];
    const Vec2 before = Outward(outline[(i + count - 1) % count], point),
               after = Outward(point, outline[(i + 1) % count]);
    const Vec2 between = NormalizeOr(Vec3(before + after, 0), Vec3(after, 0));
    // The inset is a mitre: at a right angle the dot is 0.71, so the point moves 1.41 bevels to
    // keep both edges one bevel in. The floor of 0.5 stops spikes at two bevels.
    const Vec2 inside = point - between * bevel / std::max(glm::dot(between, after), 0.5f);
    // `inset` has each outline point once, for Triangulate, while the rim repeats sharp corners
    // and the start.
    if (i < count) inset.push_back(inside);
    const bool sharp = glm::dot(before, after) < SmoothCorner;
    for (const Vec2& normal : sharp ? std::vector{before, after} : std::vector{between}) {
      rim.push_back({point, normal});
      rimInset.push_back(inside);
    }
  }
  Mesh mesh;
  // The rows go from the back face's edge to the back of the wall, the front of the wall and the
  // front face's edge. The bevel must stay under half the depth, or the two wall rows would cross.
  for (int row = 0; row < 4; ++row) {
    const float side = row < 2 ? -1 : 1;
    const bool onFace = row == 0 || row == 3;
    for (size_t i = 0; i < rim.size(); ++i) {
      mesh.Add(onFace ? Vertex{.position = {rimInset[i], side * depth / 2}, .normal = {0, 0, side}}
                      : Vertex{.position = {rim[i].position, side * (depth / 2 - bevel)},
                               .normal = {rim[i].normal, 0}});
    }
  }
  JoinRows(mesh, 0, rim.size(), 4);
  const Indices fill = Triangulate(inset);
  for (const float side : {-1.0f, 1.0f}) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& point : inset) mesh.Add({.position = {point, side * depth / 2}, .normal = {0, 0, side}});
    for (size_t i = 0; i < fill.size(); i += 3) {
      // Both faces use the same triangles; the back one swaps two corners so that it faces the
      // other way.
      mesh.AddTriangle(first + fill[i], first + fill[i + (side > 0 ? 1 : 2)],
                       first + fill[i + (side > 0 ? 2 : 1)]);
    }
  }
  MapAcross(mesh);
  return mesh;
}

Mesh MakeSheet(int columns, int rows, const std::function<Vec3(Vec2)>& point) {
  Mesh mesh;
  for (int column = 0; column <= columns; ++column) {
    for (int row = 0; row <= rows; ++row) {
      const Vec2 uv(Share(column, columns), Share(row, rows));
      mesh.Add({.position = point(uv), .uv = uv});
    }
  }
  // Vertices were added column by column, so here a joined row is a column of the sheet, `rows +
  // 1` long. Swapping the loops would turn the sheet over.
  JoinRows(mesh, 0, rows + 1, columns + 1);
  mesh.ComputeNormals();
  return mesh;
}

void AddBackFaces(Mesh& mesh) {
  // The copy is taken first, so that the mesh isn't appended to itself while it grows.
  Mesh back = mesh;
  back.TurnInsideOut();
  mesh.Append(back);
}

}  // namespace pt
