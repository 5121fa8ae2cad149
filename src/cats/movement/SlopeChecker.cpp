#include "cats/movement/SlopeChecker.h"

#include "platform/physics/Physics.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

// The tilt follows the ground slowly enough that feeling it once a step looks the same as every frame, and a
// running cat, which takes such a step every other frame, looks the same feeling it ten times a second.
constexpr float StepLength = 0.4f;
constexpr double StepSeconds = 0.1;
constexpr float SettledDistance = 0.002f;

}  // namespace

REGISTER_COMPONENT(SlopeChecker);

void SlopeChecker::OnUpdate() {
  if (updateEnabled) ForceUpdateRotation();
}

void SlopeChecker::ForceUpdateRotation() {
  if (!targetTransform) return;
  const Vec3 middle = transform().position() + baseOffset;
  const Vec3 reach = transform().forward() * catLengthMod;
  const double now = Time::SinceStart();
  if (!probedAt ||
      (glm::distance(*probedAt, middle + reach) > StepLength && now - probedTime >= StepSeconds)) {
    probedAt = middle + reach;
    probedTime = now;
    groundNormal = Normalized(GroundNormalAt(middle + reach) + GroundNormalAt(middle - reach));
  }

  const Vec3 wantedUp = glm::conjugate(transform().rotation()) * groundNormal;
  const Vec3 up = targetTransform->localRotation() * WorldUp;
  if (glm::distance(up, wantedUp) < SettledDistance) return;
  const Vec3 nextUp = Lerp(up, wantedUp, Time::Delta() * slopeRotChangeSpeed);
  targetTransform->SetLocalRotation(FromToRotation(WorldUp, Normalized(nextUp)));
}

Vec3 SlopeChecker::GroundNormalAt(Vec3 point) const {
  const std::optional<RaycastHit> hit = Physics::Raycast({point, -WorldUp}, MaxRayDist, mapLayerMask);
  return hit ? hit->normal : WorldUp;
}

void SlopeChecker::ResetRotation(bool resetY) {
  if (targetTransform) targetTransform->SetEulerAngles({0, resetY ? 0 : transform().eulerAngles().y, 0});
}

}  // namespace pt
