#pragma once

// The pose of a scene object: position, rotation and scale, local or in the world. World poses are worked out
// on demand, for inactive objects too. Every Transform is a SceneObject.

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Tween.h"

namespace pt {

// Something that poses objects only when a pose is asked for, such as the animator of an unseen cat. When its
// poses go out of date it calls MarkStale, and InvalidatePose on the topmost objects that it drives.
class PoseDriver {
 public:
  virtual ~PoseDriver() = default;

  void MarkStale() { stale = true; }
  void Settle() {
    if (std::exchange(stale, false)) ApplyPose();
  }

 protected:
  virtual void ApplyPose() = 0;

 private:
  bool stale = false;
};

enum class PathType {
  Linear,
  CatmullRom,
  // The points come in threes: a stretch's end, then its two control points.
  CubicBezier,
};

class Transform : public Object {
 public:
  Vec3 localPosition() const { return Settled().localPosition_; }
  Quat localRotation() const { return Settled().localRotation_; }
  Vec3 localScale() const { return Settled().localScale_; }
  Vec3 localEulerAngles() const { return ToEuler(localRotation()); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

  const Mat4& worldMatrix() const { return Refreshed().worldMatrix_; }
  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const { return Refreshed().worldRotation; }
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  Vec3 worldScale() const;
  Vec3 forward() const { return rotation() * WorldForward; }
  Vec3 right() const { return rotation() * WorldRight; }
  Vec3 up() const { return rotation() * WorldUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // Takes the other's world position and rotation.
  void PlaceAt(const Transform& other);

  // Does nothing when the point is where the object is.
  void LookAt(Vec3 point, Vec3 up = WorldUp);
  // About the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation() * FromEuler(degrees))); }
  void RotateAround(Vec3 pivot, Vec3 axis, float degrees);

  Vec3 TransformPoint(Vec3 local) const { return worldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  Tween MoveTo(Vec3 position, float seconds);
  Tween LocalMoveTo(Vec3 position, float seconds);
  // Moves along one world axis (0, 1 or 2) and leaves the others free.
  Tween MoveAxisTo(int axis, float value, float seconds);
  Tween LocalMoveAxisTo(int axis, float value, float seconds);
  // From where the object is, through the world points, at an even speed.
  Tween MoveAlong(std::vector<Vec3> points, float seconds, PathType type = PathType::CatmullRom);
  Tween ScaleTo(Vec3 scale, float seconds);
  Tween ScaleTo(float scale, float seconds) { return ScaleTo(Vec3(scale), seconds); }
  // By the shortest way.
  Tween RotateTo(Quat rotation, float seconds);
  Tween LocalRotateTo(Quat rotation, float seconds);
  // Turns about the vertical only, unless `tilt` is set.
  Tween TurnTo(Vec3 point, float seconds, bool tilt = false);
  void KillTweens() { Tweens::Kill(this); }
  void CompleteTweens() { Tweens::Complete(this); }

  // Changes whenever the world pose may have, so that a system can skip what has not moved.
  uint32_t poseVersion() const { return Refreshed().version; }
  // The driver must take itself away again before it is destroyed.
  void SetPoseDriver(PoseDriver* poseDriver) { driver = poseDriver; }
  void InvalidatePose();

 private:
  friend class SceneObject;
  Transform() = default;

  const Transform& Settled() const {
    if (driver) driver->Settle();
    return *this;
  }
  const Transform& Refreshed() const {
    if (dirty) Refresh();
    return *this;
  }
  void Refresh() const;
  const Transform* parentTransform() const;

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  PoseDriver* driver = nullptr;
  mutable Mat4 worldMatrix_{1};
  mutable Quat worldRotation{1, 0, 0, 0};
  mutable uint32_t version = 0;
  // A dirty object has only dirty descendants.
  mutable bool dirty = true;
};

}  // namespace pt
