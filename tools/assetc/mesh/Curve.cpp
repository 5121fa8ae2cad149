/*
 * Interpolates smooth curves through points, and measures and fills flat outlines. Both
 * SmoothCurve forms sample CurvePoint, the flat one by way of three dimensions. Area and
 * triangulation share Cross for the sense of turning, so an outline for Triangulate must run
 * counter-clockwise, which SignedArea shows by a positive result.
 */
#include "mesh/Curve.h"

#include <algorithm>
#include <numeric>

namespace pt {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The corner must turn left, and no remaining point may lie in its triangle or on the border.
// Points at the same place as a corner are passed over, or an outline that touches itself there
// could block its own ears.
bool IsEar(std::span<const Vec2> outline, const Indices& left, Vec2 a, Vec2 b, Vec2 c) {
  if (Cross(b - a, c - b) <= 0) return false;
  return std::none_of(left.begin(), left.end(), [&](uint32_t index) {
    const Vec2 p = outline[index];
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
  });
}

}  // namespace

Vec3 CurvePoint(std::span<const Vec3> points, float u, bool closed) {
  const int count = static_cast<int>(points.size());
  if (count == 1) return points[0];
  const int spans = closed ? count : count - 1;
  const float along = (closed ? glm::fract(u) : glm::clamp(u, 0.0f, 1.0f)) * static_cast<float>(spans);
  // At u = 1 an open curve has along equal to spans; staying on the last span gives t = 1 and so
  // the end point. Four open points at u = 0.5 give along 1.5, so span 1 and t 0.5.
  const int span = std::min(static_cast<int>(along), spans - 1);
  const auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    // An open curve has no neighbours past its ends, so the second point is mirrored through the
    // first, and likewise at the far end.
    if (i < 0) return 2.0f * points[0] - points[1];
    return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
  };
  const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
  const float t = along - static_cast<float>(span);
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

std::vector<Vec3> SmoothCurve(std::span<const Vec3> points, int steps, bool closed) {
  const int pieces = static_cast<int>(closed ? points.size() : points.size() - 1) * steps;
  std::vector<Vec3> curve;
  // Three points with 4 steps give 9 points when open, the last included, and 12 when closed, with
  // the first not repeated.
  for (int i = 0; i < pieces + (closed ? 0 : 1); ++i) {
    curve.push_back(CurvePoint(points, static_cast<float>(i) / static_cast<float>(pieces), closed));
  }
  return curve;
}

std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, int steps, bool closed) {
  std::vector<Vec3> raised;
  for (const Vec2& point : points) raised.emplace_back(point, 0);
  const std::vector<Vec3> curve = SmoothCurve(raised, steps, closed);
  return {curve.begin(), curve.end()};
}

float SignedArea(std::span<const Vec2> outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area / 2;
}

Indices Triangulate(std::span<const Vec2> outline) {
  Indices left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  Indices triangles;
  while (left.size() >= 3) {
    // The ear with the shortest cut keeps the triangles plump.
    size_t best = 0;
    // If no corner passes, best stays 0 and that one is cut, so each round removes a point and the
    // loop ends.
    float shortest = std::numeric_limits<float>::max();
    const auto neighbour = [&](size_t i, size_t step) { return left[(i + step) % left.size()]; };
    for (size_t i = 0; i < left.size(); ++i) {
      const Vec2 a = outline[neighbour(i, left.size() - 1)], c = outline[neighbour(i, 1)];
      if (glm::distance(a, c) >= shortest || !IsEar(outline, left, a, outline[left[i]], c)) continue;
      shortest = glm::distance(a, c);
      best = i;
    }
    triangles.insert(triangles.end(), {neighbour(best, left.size() - 1), left[best], neighbour(best, 1)});
    left.erase(left.begin() + static_cast<ptrdiff_t>(best));
  }
  return triangles;
}

float OutlineDistance(std::span<const Vec2> outline, Vec2 point, bool closed) {
  float nearest = glm::distance(point, outline[0]);
  bool inside = false;
  for (size_t i = 0; i + (closed ? 0 : 1) < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], edge = b - a;
    const float t =
        glm::clamp(glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, a + edge * t));
    // Counts the edges crossed by a ray towards +x; an odd count means inside. The first test
    // ensures that edge.y is not zero before the division.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / edge.y * edge.x)
      inside = !inside;
  }
  return closed && inside ? -nearest : nearest;
}

}  // namespace pt
