#pragma once

// A viewpoint that the renderer draws from.

#include "platform/input/Screen.h"
#include "platform/scene/Component.h"

namespace pt {

// TODO(platform/camera): rays, orthographic views and the rig.
class Camera : public Component {
 public:
  float fieldOfView = 60;
  float farClipPlane = 1000;
  LayerMask cullingMask;
  Color backgroundColor;
  bool drawsToScreen = true;

  static Ref<Camera> Main() {
    const auto tagged = SceneObject::FindWithTag("MainCamera");
    return tagged.empty() ? nullptr : tagged.front()->GetComponent<Camera>();
  }

  // Pixels from the bottom left, with the depth as z.
  Vec3 WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = transform().InverseTransformPoint(point);
    const Vec2 half = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    return {half + Vec2(local) * half.y / (local.z * std::tan(glm::radians(fieldOfView) / 2)), local.z};
  }
};

}  // namespace pt
