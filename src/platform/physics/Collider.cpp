/*
 * Ties each kind of collider to a collision shape and keeps it in the physics world while enabled.
 * The shape is described anew whenever it is asked for, so bounds and closest points follow the
 * current transform and fields.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CollisionShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(MeshCollider);

Collider::Collider() : shape_(std::make_unique<CollisionShape>()) {}
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

Bounds Collider::bounds() const { return shape().bounds(); }
Vec3 Collider::ClosestPoint(Vec3 point) const { return shape().ClosestPoint(point); }

CollisionShape& Collider::shape() const {
  Describe(*shape_);
  return *shape_;
}

void BoxCollider::Describe(CollisionShape& shape) const { shape.BeBox(transform(), center, size); }
void SphereCollider::Describe(CollisionShape& shape) const { shape.BeSphere(transform(), center, radius); }

void MeshCollider::OnEnable() {
  Collider::OnEnable();
  // The first ray that may meet it comes soon after, and a ground's triangles take a while to sort.
  if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
    heldShape().PrepareMesh(renderer->mesh());
}

void MeshCollider::Describe(CollisionShape& shape) const {
  // The mesh is fetched only while the shape has none; after that just the transform is renewed.
  if (!shape.hasMesh()) shape.SetMesh(object().RequireComponent<MeshRenderer>()->mesh());
  shape.BeMesh(transform());
}

}  // namespace pt
