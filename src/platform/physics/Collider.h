#pragma once

// Volumes that rays and overlap tests find and that rigid bodies land on. A collider is always where its
// object is, also straight after a move, and counts only while it is enabled on an active object.

#include <memory>

#include "platform/scene/Component.h"

namespace pt {

class CollisionShape;

class Collider : public Component {
 public:
  // Rays find a trigger, but bodies pass through it.
  bool isTrigger = false;
  // Runs when another collider begins to overlap this one and either of them is a trigger.
  Action<Ref<Collider>> onTriggerEnter;

  Collider();
  ~Collider() override;

  Bounds bounds() const;
  // The point itself when it is inside. A mesh counts as its convex hull.
  Vec3 ClosestPoint(Vec3 point) const;

  // For the engine: the shape, brought up to date.
  CollisionShape& shape() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The shape as it stands, not brought up to date.
  CollisionShape& heldShape() const { return *shape_; }

 private:
  virtual void Describe(CollisionShape& shape) const = 0;

  std::unique_ptr<CollisionShape> shape_;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{1};

  RECORD_FIELDS(center, size, isTrigger)

 private:
  void Describe(CollisionShape& shape) const override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;

  RECORD_FIELDS(center, radius, isTrigger)

 private:
  void Describe(CollisionShape& shape) const override;
};

// The triangles of the object's own mesh.
class MeshCollider : public Collider {
 public:
  RECORD_FIELDS(isTrigger)

 protected:
  void OnEnable() override;

 private:
  void Describe(CollisionShape& shape) const override;
};

}  // namespace pt
