/*
 * Builds a Bullet shape for a box, a sphere or a triangle mesh, keeps it placed at its owner's
 * pose, and answers ray and closest-point queries against it. One of the Be methods has to run
 * before a query, because the queries read the geometry, transform, bounds and measures that Place
 * leaves behind. For a mesh, SetMesh must come before BeMesh, and PrepareMesh may start the slow
 * part earlier on another thread. Boxes have their own ray test, while spheres and meshes go
 * through Bullet's.
 */
#include "platform/physics/CollisionShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/render/Mesh.h"

namespace pt {
namespace {

// Bullet cannot cast against a shape with no thickness.
constexpr float Thinnest = 0.002f;
// Widens the bounds on each side, so that a box with no height still leaves the ray a stretch. A
// ray going straight down from 10 to bounds flat at 0 keeps 9.95 to 10.05; without the slack,
// enter would equal leave and Clip would reject it.
constexpr float ClipSlack = 0.05f;
constexpr float MeasureTolerance = 1e-4f;

// The stretch of the ray that lies in the box.
std::optional<std::pair<float, float>> Clip(const Ray& ray, float maxDistance, const Bounds& box,
                                            float slack) {
  float enter = 0;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - slack - ray.origin[axis];
    const float toMax = box.max[axis] + slack - ray.origin[axis];
    // A ray parallel to this pair of faces runs between them all the way or misses the box, and
    // there is no crossing to divide for.
    if (ray.direction[axis] == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    const auto [near, far] = std::minmax({toMin / ray.direction[axis], toMax / ray.direction[axis]});
    // The ray is in the box only while it is between all three pairs of faces, so the latest entry
    // and the earliest exit count.
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter < leave ? std::optional(std::pair(enter, leave)) : std::nullopt;
}

// Bullet's search for the hit gives up on a box as large and flat as the sea.
std::optional<RaycastHit> RaycastBox(const Ray& ray, float maxDistance, const btTransform& place, Vec3 size) {
  // A vector times the basis is multiplied by its transpose, which undoes the rotation. Lengths
  // don't change, so a distance found in the box's space also holds along the world ray.
  const Ray local{FromBullet(place.invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * place.getBasis())};
  const auto stretch = Clip(local, maxDistance, {-size / 2.0f, size / 2.0f}, 0);
  // Clip's enter stays 0 when the ray starts inside the box, and that is no hit.
  if (!stretch || stretch->first <= 0) return std::nullopt;

  const Vec3 entry = local.PointAt(stretch->first);
  // The entry lies on the face with the smallest gap, which rounding may keep from being exactly
  // 0. For a size of 2, an entry at (-1, 0.3, 0.5) has gaps of 0, 0.7 and 0.5, so face 0 and the
  // sign of -1 give the normal -x.
  const Vec3 gap = size / 2.0f - glm::abs(entry);
  const int face = gap.x < std::min(gap.y, gap.z) ? 0 : (gap.y < gap.z ? 1 : 2);
  const Vec3 normal = FromBullet(place.getBasis().getColumn(face)) * glm::sign(entry[face]);
  return RaycastHit{nullptr, ray.PointAt(stretch->first), normal, stretch->first};
}

Vec3 ClosestPointOn(const btConvexShape& shape, const btTransform& place, Vec3 point) {
  btGjkEpaSolver2::sResults result;
  const float distance = btGjkEpaSolver2::SignedDistance(ToBullet(point), 0, &shape, place, result);
  // A point inside the shape has a distance below 0 and a failed search gives infinity; both
  // return the point itself.
  return distance > 0 && distance < SIMD_INFINITY ? FromBullet(result.witnesses[0]) : point;
}

}  // namespace

// The array only points into the mesh's buffers, and the tree points to the array. The members
// stand in that order so that the tree is destroyed first and the mesh last.
struct CollisionShape::Triangles {
  explicit Triangles(std::shared_ptr<const Mesh> source) : mesh(std::move(source)) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = static_cast<const unsigned char*>(mesh->indices.Data());
    part.m_indexType = mesh->indices.Wide() ? PHY_INTEGER : PHY_SHORT;
    part.m_triangleIndexStride =
        3 * static_cast<int>(mesh->indices.Wide() ? sizeof(uint32_t) : sizeof(uint16_t));
    part.m_numVertices = static_cast<int>(mesh->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
    part.m_vertexStride = sizeof(Vec3);
    array.addIndexedMesh(part, part.m_indexType);
    tree.emplace(&array, true);
  }

  std::shared_ptr<const Mesh> mesh;
  btTriangleIndexVertexArray array;
  std::optional<btBvhTriangleMeshShape> tree;
};

CollisionShape::CollisionShape() = default;
CollisionShape::~CollisionShape() = default;

// Also records the new values, so after a false the caller has to go on to Place, or the next call
// would report an outdated shape as current.
bool CollisionShape::IsCurrent(const Transform& owner, Vec3 center, Vec3 measures) {
  const uint32_t version = owner.poseVersion();
  if (geometry_ && version == poseVersion && center == localCenter && measures == localMeasures) return true;
  poseVersion = version;
  localCenter = center;
  localMeasures = measures;
  return false;
}

// Makes a new shape only when the world measures change, and otherwise just moves the old one.
// Dynamics rebuilds its objects when the shape's address changes, so the tolerance keeps mere
// rounding in the scale from causing that. It reads localCenter, which IsCurrent has to set first.
template <class MakeGeometry>
void CollisionShape::Place(const Transform& owner, Vec3 worldMeasures, MakeGeometry makeGeometry) {
  worldMeasures = glm::max(glm::abs(worldMeasures), Thinnest);
  if (!geometry_ || glm::distance(worldMeasures, geometryMeasures) > MeasureTolerance) {
    geometryMeasures = worldMeasures;
    geometry_ = makeGeometry(worldMeasures);
    object.setCollisionShape(geometry_.get());
  }
  object.setWorldTransform(
      btTransform(ToBullet(owner.rotation()), ToBullet(owner.TransformPoint(localCenter))));
  btVector3 min;
  btVector3 max;
  geometry_->getAabb(object.getWorldTransform(), min, max);
  bounds_ = {FromBullet(min), FromBullet(max)};
}

void CollisionShape::BeBox(const Transform& owner, Vec3 center, Vec3 size) {
  if (IsCurrent(owner, center, size)) return;
  Place(owner, size * owner.worldScale(), [](Vec3 worldSize) {
    auto box = std::make_shared<btBoxShape>(ToBullet(worldSize / 2.0f));
    // Bullet's default margin of 0.04 would be thicker than a thin box. This one is 0.001, which
    // half of a size that Place lets through never falls below.
    box->setMargin(Thinnest / 2);
    return box;
  });
  // Worked out directly, so that a footprint of 1.25 is not 1.2500001.
  bounds_ = Bounds{center - size / 2.0f, center + size / 2.0f}.Transformed(owner.worldMatrix());
}

void CollisionShape::BeSphere(const Transform& owner, Vec3 center, float radius) {
  if (IsCurrent(owner, center, Vec3(radius))) return;
  const Vec3 scale = owner.worldScale();
  // Bullet's sphere cannot be stretched, so the largest scale sets the radius: 0.5 under a scale
  // of (1, 3, 2) becomes 1.5.
  Place(owner, Vec3(radius * std::max({scale.x, scale.y, scale.z})),
        [](Vec3 worldRadius) { return std::make_shared<btSphereShape>(worldRadius.x); });
}

void CollisionShape::SetMesh(std::shared_ptr<const Mesh> mesh) {
  if (!mesh || mesh->indices.empty()) throw std::logic_error("a mesh collider needs triangles");
  if (preparing.valid()) {
    // Waits if the thread is still sorting. A tree prepared for another mesh is dropped, and the
    // right one is built below.
    std::unique_ptr<Triangles> prepared = preparing.get();
    if (prepared->mesh == mesh) {
      triangles = std::move(prepared);
      return;
    }
  }
  triangles = std::make_unique<Triangles>(std::move(mesh));
}

void CollisionShape::PrepareMesh(std::shared_ptr<const Mesh> mesh) {
  // Below this the thread would cost more than the sorting.
  constexpr size_t FewestIndices = 3000;
  if (triangles || preparing.valid() || !mesh || mesh->indices.size() < FewestIndices) return;
  preparing =
      std::async(std::launch::async, [mesh = std::move(mesh)] { return std::make_unique<Triangles>(mesh); });
}

void CollisionShape::BeMesh(const Transform& owner) {
  if (IsCurrent(owner, Vec3(0), Vec3(1))) return;
  Place(owner, owner.worldScale(), [this](Vec3 scale) {
    // The scaled shape refers to the tree instead of copying it, so a change of scale needs no new
    // sorting.
    return std::make_shared<btScaledBvhTriangleMeshShape>(&*triangles->tree, ToBullet(scale));
  });
}

std::optional<RaycastHit> CollisionShape::Raycast(const Ray& ray, float maxDistance) {
  if (geometry_->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return RaycastBox(ray, maxDistance, object.getWorldTransform(), geometryMeasures);
  }
  // A short ray is also a precise one.
  const auto stretch = Clip(ray, maxDistance, bounds_, ClipSlack);
  if (!stretch) return std::nullopt;
  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.PointAt(stretch->first)));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.PointAt(stretch->second)));
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, geometry_.get(), object.getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;

  // The fraction runs along the clipped stretch, not the whole ray: half of 9.95 to 10.05 is a
  // distance of 10. CastRay fills in the collider.
  const float distance = Lerp(stretch->first, stretch->second, result.m_closestHitFraction);
  return RaycastHit{nullptr, ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)),
                    distance};
}

Vec3 CollisionShape::ClosestPoint(Vec3 point) const {
  const btTransform& place = object.getWorldTransform();
  if (triangles) {
    const std::vector<Vec3>& corners = triangles->mesh->positions;
    // The query treats a mesh as the convex hull of its vertices, so a point in a hollow counts as
    // inside and comes back unchanged. The hull is built anew on each call, at a cost that grows
    // with the vertex count.
    btConvexHullShape hull(&corners[0].x, static_cast<int>(corners.size()), sizeof(Vec3));
    hull.setLocalScaling(ToBullet(geometryMeasures));
    hull.setMargin(0);
    return ClosestPointOn(hull, place, point);
  }
  // In this space the shape is centred on the origin. The measures are a box's full size, but a
  // sphere's radius.
  const Vec3 local = FromBullet(place.invXform(ToBullet(point)));
  const Vec3 closest =
      geometry_->getShapeType() == BOX_SHAPE_PROXYTYPE
          ? glm::clamp(local, -geometryMeasures / 2.0f, geometryMeasures / 2.0f)
          : (glm::length(local) <= geometryMeasures.x ? local : Normalized(local) * geometryMeasures.x);
  // Returning the given point spares it the rounding of a trip through local space.
  return closest == local ? point : FromBullet(place * ToBullet(closest));
}

}  // namespace pt
