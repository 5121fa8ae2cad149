/*
 * Moves a camera's object after what it follows, turns it towards its target and returns the
 * resulting shot. Following comes before aiming because the direction depends on the new position,
 * and the shake goes only into the returned rotation, so that it does not build up in the object.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

ProcessState<uint64_t> timesEnabled;

// A slow wander about each axis, in degrees.
Vec3 Drift(double time) {
  auto wave = [time](double rate) {
    return static_cast<float>(std::sin(time * rate) + 0.4 * std::sin(time * rate * 2.7 + 1));
  };
  return {0.3f * wave(0.9), 0.35f * wave(0.67), 0.15f * wave(0.53)};
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

VirtualCamera* VirtualCamera::Leader() {
  if (All().empty()) return nullptr;
  return std::ranges::max(
      All(), {}, [](const VirtualCamera* camera) { return std::pair(camera->priority, camera->enabledAt); });
}

void VirtualCamera::OnEnable() {
  Listed::OnEnable();
  enabledAt = ++*timesEnabled;
  followed = nullptr;
  aim.reset();
}

VirtualCamera::Shot VirtualCamera::Film(float seconds) {
  Follow();
  Aim(seconds);
  const Quat shake = FromEuler(Drift(Time::UnscaledSinceStart()) * noiseAmplitude);
  return {object().position(), object().rotation() * shake, fieldOfView};
}

void VirtualCamera::Follow() {
  if (follow && follow == followed && followWeight != 0) {
    object().SetPosition(object().position() + (follow->position() - followedAt) * followWeight);
  }
  // Noted even at weight 0, so that a later rise in weight does not apply old movement at once.
  followed = follow;
  if (follow) followedAt = follow->position();
}

void VirtualCamera::Aim(float seconds) {
  if (!lookAt) return aim.reset();
  const Vec4 wanted(lookAt->position() + lookAtOffset, screenY);
  // When seconds equals aimDamping, exp(-1) keeps about 37% of the old aim.
  aim = aim && aimDamping > 0 ? glm::mix(wanted, *aim, std::exp(-seconds / aimDamping)) : wanted;

  const Vec3 direction = Normalized(Vec3(*aim) - object().position());
  if (direction == Vec3(0)) return;
  // With screenY 0.25 and fieldOfView 60, atan(0.5 * tan(30 degrees)) tilts the view by about 16
  // degrees.
  const float dip = std::atan((1 - 2 * aim->w) * std::tan(glm::radians(fieldOfView / 2)));
  object().SetRotation(LookRotation(direction) * AngleAxis(glm::degrees(dip), WorldRight));
}

}  // namespace pt
