/*
 * Turns a patch, a surface function over the unit square, into a skinned and textured mesh. Loft
 * makes such functions by running a spline through rings and dome ends; ToMesh samples one on a
 * grid, gives each vertex a normal, a texture place and bone weights, and settles which way the
 * triangles face before `finish` runs. Tile's two methods are inverses up to the margin: Uv leads
 * from the square to the texture, and Within back from a pixel.
 */
#include "creature/Patch.h"

#include <algorithm>

namespace pt {
namespace {

template <class T>
T CatmullRom(const T& a, const T& b, const T& c, const T& d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Vec3 SurfaceNormal(const SurfaceFunction& point, Vec2 at) {
  constexpr float Step = 0.01f;
  // At a pole every u is the same point, so the slope is read just beside it.
  at.y = std::clamp(at.y, 1.5f * Step, 1 - 1.5f * Step);
  // u wraps because the surface is closed round it: at u = 0 the samples are 0.01 and 0.99.
  const Vec3 round = point({glm::fract(at.x + Step), at.y}) - point({glm::fract(at.x - Step), at.y});
  const Vec3 along = point({at.x, at.y + Step}) - point({at.x, at.y - Step});
  return NormalizeOr(glm::cross(round / Step, along / Step), {0, 1, 0});
}

float SignedVolume(const Mesh& mesh) {
  const Vec3 center = mesh.GetBounds().Center();
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position - center; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
  }
  return volume;
}

}  // namespace

Vec2 Tile::Uv(Vec2 within) const {
  // The square covers only the part inside the margin: a tile 64 wide at x = 64 spans pixels 66 to
  // 126.
  const Vec2 pixel = Vec2(x, y) + float{Margin} + within * (Vec2(width, height) - 2.0f * Margin);
  return pixel / Vec2(TextureWidth, TextureHeight);
}

Vec2 Tile::Within(int column, int row) const {
  const Vec2 inner = Vec2(width, height) - 2.0f * Margin;
  return glm::clamp((Vec2(column, row) + 0.5f - float{Margin}) / inner, 0.0f, 1.0f);
}

void BoneChain::Weigh(Vertex& vertex) const {
  const float along = glm::dot(vertex.position, axis);
  std::vector<std::pair<float, Bone>> shares;
  float remaining = 1;
  for (size_t i = 0; i < links.size(); ++i) {
    const bool last = i + 1 == links.size();
    const float passed =
        last ? 0 : glm::smoothstep(links[i + 1].start - blend, links[i + 1].start + blend, along);
    // Each link keeps what has not yet passed on, so the shares add up to 1: 0.25 passed at the
    // first joint leaves 0.75 there and 0.25 for the bones beyond.
    shares.emplace_back(remaining * (1 - passed), links[i].bone);
    remaining *= passed;
  }
  std::ranges::sort(shares, std::greater{});
  vertex.joints = glm::u8vec4(0);
  vertex.weights = Vec4(0);
  for (int i = 0; i < 4 && i < std::ssize(shares) && shares[i].first > 0.01f; ++i) {
    vertex.joints[i] = static_cast<uint8_t>(shares[i].second);
    vertex.weights[i] = shares[i].first;
  }
  // Shares dropped above are made good by scaling the rest back to a sum of 1, which needs at
  // least one link.
  vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

Mesh Patch::ToMesh(Grid grid) const {
  Mesh mesh;
  if (grid.around == 0) return mesh;
  for (int row = 0; row <= grid.along; ++row) {
    // The last column repeats the first at u = 1; sharing one vertex would squeeze the whole
    // texture back into the final quads.
    for (int column = 0; column <= grid.around; ++column) {
      const Vec2 at = Vec2(column, row) / Vec2(grid.around, grid.along);
      Vertex vertex{
          .position = point(at), .normal = SurfaceNormal(point, at), .uv = rootUv.value_or(tile.Uv(at))};
      bones.Weigh(vertex);
      mesh.Add(vertex);
    }
  }
  // Where a whole row falls on one point, as at a pole, half of each quad has no area.
  const auto addUnlessFlat = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    const Vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
    if (glm::length(area) > 1e-6f) mesh.AddTriangle(a, b, c);
  };
  for (int row = 0; row < grid.along; ++row) {
    for (int column = 0; column < grid.around; ++column) {
      const uint32_t a = row * (grid.around + 1) + column;
      const uint32_t below = a + grid.around + 1;
      // The diagonals are mirrored about the middle, so that the two halves of a face are painted alike.
      const bool firstHalf = column < grid.around / 2;
      addUnlessFlat(a, a + 1, firstHalf ? below + 1 : below);
      addUnlessFlat(firstHalf ? a : a + 1, below + 1, below);
    }
  }
  if (SignedVolume(mesh) < 0) mesh.TurnInsideOut();
  if (finish) std::ranges::for_each(mesh.vertices, finish);
  return mesh;
}

SurfaceFunction Loft(std::vector<Ring> rings, Vec3 axis, Vec3 across, Vec2 caps) {
  // Copies, since the insertions below move the elements; there must be at least one ring.
  const Ring first = rings.front();
  const Ring last = rings.back();
  for (float degrees : {30.0f, 60.0f, 90.0f}) {
    const float rise = std::sin(glm::radians(degrees));
    const float shrink = std::cos(glm::radians(degrees));
    rings.insert(rings.begin(), {first.center - axis * caps.x * rise, first.radius * shrink});
    rings.push_back({last.center + axis * caps.y * rise, last.radius * shrink});
  }
  // Carrying on through each pole keeps the curve round there.
  rings.insert(rings.begin(), {rings[1].center, -rings[1].radius});
  rings.push_back({rings[rings.size() - 2].center, -rings[rings.size() - 2].radius});

  return [rings = std::move(rings), across, up = glm::cross(axis, across)](Vec2 at) {
    const int spans = static_cast<int>(rings.size()) - 3;
    // Keeps v = 1 on the last span with t = 1. Two given rings become ten with the domes and end
    // rings, hence seven spans.
    const int span = std::min(static_cast<int>(at.y * spans), spans - 1);
    const float t = at.y * spans - span;
    const Ring* ring = &rings[span];
    const Vec3 center = CatmullRom(ring[0].center, ring[1].center, ring[2].center, ring[3].center, t);
    const Vec2 radius = CatmullRom(ring[0].radius, ring[1].radius, ring[2].radius, ring[3].radius, t);
    return center + across * radius.x * std::sin(Tau * at.x) - up * radius.y * std::cos(Tau * at.x);
  };
}

}  // namespace pt
