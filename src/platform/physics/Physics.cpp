/*
 * Casts rays and a test sphere against the colliders on the chosen layers. The ray queries share
 * CastRay, whose callback decides after each hit how far the ray still reaches. Triggers are found
 * as well as solid colliders.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/CollisionShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace pt {
namespace {

// `take` gives the distance within which further hits still matter.
template <class Take>
void CastRay(Ray ray, float maxDistance, LayerMask layers, Take take) {
  // A unit direction makes distances along the ray world distances. A zero one, as from a Linecast
  // between equal points, hits nothing.
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vec3(0)) return;
  for (const Ref<Collider>& collider : PhysicsWorld::Instance().CollidersOn(layers)) {
    std::optional<RaycastHit> hit = collider->shape().Raycast(ray, maxDistance);
    if (!hit) continue;
    hit->collider = collider;
    maxDistance = take(*hit);
  }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  // Each hit becomes the new limit, so a later one can replace it without a comparison: after a
  // hit at 10, the rest are tested only up to 10.
  CastRay(ray, maxDistance, layers, [&](const RaycastHit& hit) { return nearest.emplace(hit).distance; });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, LayerMask layers) {
  std::vector<RaycastHit> hits;
  CastRay(ray, maxDistance, layers, [&](const RaycastHit& hit) {
    hits.push_back(hit);
    // The reach stays the same, so that hits behind others are kept.
    return maxDistance;
  });
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
  return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  const Bounds reach{center - radius, center + radius};

  PhysicsWorld& world = PhysicsWorld::Instance();
  std::vector<Ref<Collider>> found;
  for (const Ref<Collider>& collider : world.CollidersOn(layers)) {
    CollisionShape& shape = collider->shape();
    // Comparing bounds first spares distant colliders the costlier exact test.
    if (reach.Intersects(shape.bounds()) && world.Touch(probe, shape.bullet())) found.push_back(collider);
  }
  return found;
}

}  // namespace pt
