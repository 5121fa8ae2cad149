#pragma once

// A collider's Bullet shape and its place in the world. For the engine only.

#include <btBulletCollisionCommon.h>

#include <future>
#include <memory>
#include <optional>

#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace pt {

struct Mesh;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

class CollisionShape {
 public:
  CollisionShape();
  ~CollisionShape();

  // Each does nothing when neither the pose nor the measures have changed.
  void BeBox(const Transform& owner, Vec3 center, Vec3 size);
  void BeSphere(const Transform& owner, Vec3 center, float radius);
  void BeMesh(const Transform& owner);
  bool hasMesh() const { return triangles != nullptr; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  // Starts sorting a large mesh's triangles for rays on another thread, for SetMesh to take up if it is
  // given the same mesh.
  void PrepareMesh(std::shared_ptr<const Mesh> mesh);

  btCollisionObject& bullet() { return object; }
  // Shared, because a rigid body goes on using a shape that its collider has replaced.
  const std::shared_ptr<btCollisionShape>& geometry() const { return geometry_; }
  const Bounds& bounds() const { return bounds_; }

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
  Vec3 ClosestPoint(Vec3 point) const;

 private:
  struct Triangles;

  bool IsCurrent(const Transform& owner, Vec3 center, Vec3 measures);
  template <class MakeGeometry>
  void Place(const Transform& owner, Vec3 worldMeasures, MakeGeometry makeGeometry);

  std::unique_ptr<Triangles> triangles;
  std::future<std::unique_ptr<Triangles>> preparing;
  std::shared_ptr<btCollisionShape> geometry_;
  btCollisionObject object;
  Bounds bounds_;
  Vec3 localCenter{0};
  Vec3 localMeasures{0};
  Vec3 geometryMeasures{0};
  uint32_t poseVersion = 0;
};

}  // namespace pt
