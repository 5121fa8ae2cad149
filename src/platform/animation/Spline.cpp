/*
 * Turns the object's children into a table of points with running distances along a Catmull-Rom
 * curve, and answers queries from that table. The first query builds it in samples(); PositionAt
 * searches it by distance, and DirectionAt compares two positions.
 */
#include "platform/animation/Spline.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(Spline);

const std::vector<Spline::Sample>& Spline::samples() const {
  constexpr int StepsPerStretch = 32;
  // Once filled, the table stays, so changing `closed` afterwards doesn't reshape the path.
  if (!measured.empty()) return measured;
  const int count = object().childCount();
  if (count == 0) return measured = {{0, Vec3(0)}};

  auto at = [&](int i) {
    // The curve needs a neighbour beyond each stretch. With four children, index -1 means child 3
    // on a closed path and child 0 on an open one.
    return object().child(closed ? (i + count) % count : std::clamp(i, 0, count - 1))->localPosition();
  };
  measured.push_back({0, at(0)});
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    for (int step = 1; step <= StepsPerStretch; ++step) {
      const Vec3 point =
          CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / StepsPerStretch);
      // Points stay in local space, but strides are scaled to world size as it is at the time of
      // measuring.
      const float stride = glm::length((point - measured.back().point) * object().worldScale());
      measured.push_back({measured.back().distance + stride, point});
    }
  }
  return measured;
}

float Spline::length() const { return samples().back().distance; }

Vec3 Spline::PositionAt(float distance) const {
  const auto& path = samples();
  // Also catches a table of one sample, which the search below couldn't handle.
  if (length() <= 0) return object().TransformPoint(path.front().point);
  if (closed) distance = Repeat(distance, length());
  // Leaving out the first and last samples ensures that `after` has a predecessor and is itself a
  // sample.
  const auto after =
      std::ranges::lower_bound(path.begin() + 1, path.end() - 1, distance, {}, &Sample::distance);
  const Sample& before = *std::prev(after);
  return object().TransformPoint(
      Lerp(before.point, after->point, InverseLerp(before.distance, after->distance, distance)));
}

Vec3 Spline::DirectionAt(float distance) const {
  // Long enough to span a few samples, so that the direction turns smoothly.
  const float span = 2 * length() / static_cast<float>(samples().size());
  // Far beyond an end both positions would coincide and give no direction; clamping first keeps
  // one of them on the path.
  if (!closed) distance = std::clamp(distance, 0.0f, length());
  return Normalized(PositionAt(distance + span) - PositionAt(distance - span));
}

}  // namespace pt
