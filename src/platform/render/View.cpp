/*
 * Keeps one look's axes, matrices and bounding planes, and answers from them what is in view, how
 * large it appears and where a ray points. The planes are worked out once, in the constructor.
 */
#include "platform/render/View.h"

#include <algorithm>

namespace pt {

View::View(Vec3 position, Quat rotation, const Mat4& projection, int heightInPixels)
    : position(position),
      rotation(rotation),
      right(rotation * WorldRight),
      up(rotation * WorldUp),
      forward(rotation * WorldForward),
      projection(projection),
      viewProjection(glm::translate(projection * glm::mat4_cast(glm::conjugate(rotation)), -position)),
      halfHeight(heightInPixels / 2.0f) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // Each row added to or taken from the last gives one side of the view, positive inside.
    // Scaling by the normal's length turns the results into world distances, which Sees compares
    // with a radius.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    planes[i] = plane / glm::length(Vec3(plane));
  }
}

bool View::Sees(Vec3 centre, float radius) const {
  return std::ranges::all_of(
      planes, [&](const Vec4& plane) { return glm::dot(Vec3(plane), centre) + plane.w > -radius; });
}

bool View::Sees(const Bounds& bounds) const {
  const Vec3 centre = bounds.center();
  const Vec3 extents = bounds.extents();
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // The right side is how far the box reaches along the plane's normal.
    return glm::dot(Vec3(plane), centre) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), extents);
  });
}

float View::PixelsPerUnit(float distance) const {
  return halfHeight * projection[1][1] / (isOrthographic() ? 1 : std::max(distance, 0.01f));
}

Vec3 View::DirectionAt(Vec2 point) const {
  if (isOrthographic()) return forward;
  return glm::normalize(forward + right * (point.x / projection[0][0]) + up * (point.y / projection[1][1]));
}

}  // namespace pt
