#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace pt {

Vec4 AnimationClip::Track::Sample(float time) const {
  const size_t next = std::ranges::upper_bound(*times, time) - times->begin();
  if (next == 0) return values.front();
  if (next == values.size() || stepped) return values[next - 1];

  const float start = (*times)[next - 1];
  const float fraction = (time - start) / ((*times)[next] - start);
  const Vec4 from = values[next - 1];
  const Vec4 to = values[next];
  if (channel != Channel::Rotation) return glm::mix(from, to, fraction);

  // Close keys blend well enough along a straight line; a wheel keyed every quarter turn would stutter.
  constexpr float CloseKeys = 0.98f;
  if (glm::dot(from, to) > CloseKeys) return glm::normalize(glm::mix(from, to, fraction));
  const Quat turn = glm::slerp(Quat(from.w, Vec3(from)), Quat(to.w, Vec3(to)), fraction);
  return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace pt
