/*
 * Stores an object's local pose and works out its world matrix and rotation from it when needed.
 * The setters all end in SetLocalPose, which marks the cached world pose stale here and below, and
 * Refresh rebuilds it from the parent's. World-space setters first turn their value into the
 * parent's space.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

namespace pt {

void Transform::SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation(), localScale()); }
void Transform::SetLocalRotation(Quat rotation) { SetLocalPose(localPosition(), rotation, localScale()); }
void Transform::SetLocalScale(Vec3 scale) { SetLocalPose(localPosition(), localRotation(), scale); }

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  Settled();
  if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
  localPosition_ = position;
  localRotation_ = rotation;
  localScale_ = scale;
  InvalidatePose();
  if (ObjectListener* listener = static_cast<SceneObject*>(this)->listener) listener->OnLocalPoseChanged();
}

Vec3 Transform::worldScale() const {
  const Mat4& world = worldMatrix();
  // Lengths are never negative, so a local scale of -2 reads as 2.
  return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = parentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = parentTransform();
  // For unit quaternions the conjugate is the inverse: under a parent turned 30 degrees, a world
  // turn of 90 about the same axis is stored as 60. Normalizing keeps rounding errors from
  // building up.
  SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->rotation()) * rotation : rotation));
}

void Transform::PlaceAt(const Transform& other) {
  const Quat facing = other.rotation();
  SetPosition(other.position());
  SetRotation(facing);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Transform::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(pivot + turn * (position() - pivot));
  SetRotation(turn * rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(worldMatrix());
  // Everything inside an object scaled to nothing is at its origin.
  if (glm::determinant(axes) == 0) return Vec3(0);
  // The position comes off first, as the axes hold no translation. For an unrotated object at (10,
  // 0, 0) with scale 2, the world point (14, 0, 0) gives (2, 0, 0).
  return glm::inverse(axes) * (world - position());
}

void Transform::InvalidatePose() {
  // Stopping here relies on everything below a stale object being stale too, which holds because a
  // child's refresh brings its parent up to date first.
  if (dirty) return;
  dirty = true;
  for (const auto& child : static_cast<SceneObject*>(this)->children_) child->InvalidatePose();
}

void Transform::Refresh() const {
  Settled();
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  worldMatrix_ = {Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                  Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1)};
  worldRotation = localRotation_;
  if (const Transform* parent = parentTransform()) {
    worldMatrix_ = parent->worldMatrix() * worldMatrix_;
    // Reads the parent's field directly, so the worldMatrix() call above must come first to
    // refresh it.
    worldRotation = parent->worldRotation * localRotation_;
  }
  ++version;
  dirty = false;
}

const Transform* Transform::parentTransform() const { return static_cast<const SceneObject*>(this)->parent_; }

}  // namespace pt
