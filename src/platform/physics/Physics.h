#pragma once

// Rays and overlap tests against the scene's colliders, filtered by their objects' layers.

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layer.h"

namespace pt {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Physics {
 public:
  // The nearest hit. A ray that starts inside a box or a sphere does not hit it.
  static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers = {});
  // One hit for each collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers = {});
  static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = {});
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});
};

}  // namespace pt
