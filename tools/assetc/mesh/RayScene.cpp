/*
 * Sorts triangles into a tree of bounding boxes once, at construction, then finds a ray's nearest
 * hit by walking that tree with a small stack. Each box covers an unbroken run of the triangle
 * list, which building reorders in place, so the list must keep its order afterwards.
 */
#include "mesh/RayScene.h"

#include <algorithm>
#include <array>

namespace pt {
namespace {

constexpr uint32_t LeafSize = 4;

Vec3 Centre(const RayScene::Triangle& triangle) {
  return triangle.corner + (triangle.edgeA + triangle.edgeB) / 3.0f;
}

std::optional<RayScene::Hit> Intersect(const RayScene::Triangle& triangle, Vec3 origin, Vec3 direction) {
  const Vec3 across = glm::cross(direction, triangle.edgeB);
  const float determinant = glm::dot(triangle.edgeA, across);
  // The ray runs along the triangle's plane, or the triangle has no area.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vec3 offset = (origin - triangle.corner) / determinant;
  const float u = glm::dot(offset, across);
  if (u < 0 || u > 1) return std::nullopt;
  const Vec3 other = glm::cross(offset, triangle.edgeA);
  const float v = glm::dot(direction, other), distance = glm::dot(triangle.edgeB, other);
  if (v < 0 || u + v > 1 || distance <= 0) return std::nullopt;
  // The distance counts in lengths of `direction`. A negative determinant means that the ray runs
  // the same way as cross(edgeA, edgeB).
  return RayScene::Hit{distance, determinant < 0};
}

}  // namespace

RayScene::RayScene(std::vector<Triangle> all) : triangles(std::move(all)) {
  if (!triangles.empty()) Split(0, static_cast<uint32_t>(triangles.size()));
}

void RayScene::Split(uint32_t first, uint32_t count) {
  const auto begin = triangles.begin() + first, end = begin + count;
  Box box{{}, first, count, 0};
  Bounds centres;
  for (auto triangle = begin; triangle != end; ++triangle) {
    for (const Vec3& offset : {Vec3(0), triangle->edgeA, triangle->edgeB})
      box.bounds.Add(triangle->corner + offset);
    centres.Add(Centre(*triangle));
  }
  const size_t index = boxes.size();
  // The box goes in before its children, which puts the first child at index + 1. Recursion can
  // move the boxes in memory, so `second` is set through the index.
  boxes.push_back(box);
  if (count <= LeafSize) return;
  const Vec3 size = centres.Size();
  const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  // Splitting by count, not by place, ends even when all centres coincide: 9 triangles become 4
  // and 5, then 5 become 2 and 3.
  const uint32_t half = count / 2;
  std::nth_element(begin, begin + half, end, [axis](const Triangle& a, const Triangle& b) {
    return Centre(a)[axis] < Centre(b)[axis];
  });
  Split(first, half);
  boxes[index].second = static_cast<uint32_t>(boxes.size());
  Split(first + half, count - half);
}

std::optional<RayScene::Hit> RayScene::Cast(Vec3 origin, Vec3 direction, float reach) const {
  // Of two faces in one place, such as the sides of a leaf, the one that faces the ray counts.
  constexpr float SamePlace = 1e-3f;
  const Vec3 inverse = 1.0f / direction;
  std::optional<Hit> nearest;
  // Halving a 32-bit count takes about thirty levels to reach a leaf, and each level leaves at
  // most one sibling waiting, so 64 places are enough.
  std::array<uint32_t, 64> pending;
  size_t waiting = 0;
  if (!boxes.empty()) pending[waiting++] = 0;
  while (waiting > 0) {
    const uint32_t index = pending[--waiting];
    const Box& box = boxes[index];
    const Vec3 a = (box.bounds.min - origin) * inverse, b = (box.bounds.max - origin) * inverse;
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    // The ray's stretch inside the box is clipped to 0 and `reach`, which shrinks with each hit,
    // so boxes behind the nearest hit are skipped.
    if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) >
        std::min(std::min(leave.x, leave.y), std::min(leave.z, reach)))
      continue;
    if (box.count > LeafSize) {
      pending[waiting++] = box.second;
      pending[waiting++] = index + 1;
      continue;
    }
    for (uint32_t i = box.first; i < box.first + box.count; ++i) {
      std::optional<Hit> hit = Intersect(triangles[i], origin, direction);
      if (hit && hit->fromBehind) hit->distance += SamePlace;
      if (!hit || hit->distance >= reach) continue;
      nearest = hit;
      reach = hit->distance;
    }
  }
  return nearest;
}

}  // namespace pt
