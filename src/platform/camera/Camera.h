#pragma once

#include "platform/base/EnumNames.h"
#include "platform/render/Listed.h"

namespace pt {

// Looks along its object's forward direction. Screen points are pixels and viewport points run from 0 to 1,
// both from the bottom left; their z is the distance in front of the camera.
class Camera : public Listed<Camera> {
 public:
  // `sky` is the outdoors, with sea, haze and the scene's light. The others are lit like a studio, over
  // `backgroundColor` or over what earlier cameras drew.
  NESTED_NAMED_ENUM(Background, sky, color, keep);

  // The enabled camera tagged "MainCamera", or else the first that draws to the screen.
  static Ref<Camera> Main();
  // In the order they draw.
  static std::vector<Ref<Camera>> OnScreen();

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Ray ViewportPointToRay(Vec2 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint({screen, 0})); }
  static Vec3 ViewportToScreenPoint(Vec3 viewport);
  static Vec3 ScreenToViewportPoint(Vec3 screen);

  Mat4 Projection(float aspect) const;
  bool Shows(const SceneObject& other) const {
    return subject ? other.IsChildOf(*subject) : cullingMask.Contains(other.layer());
  }

  // From the bottom of the picture to its top.
  float fieldOfView = 60;
  bool orthographic = false;
  // Half the height of an orthographic picture.
  float orthographicSize = 5;
  float nearPlane = 0.5f;
  float farPlane = 1000;
  Background background = Background::sky;
  Color backgroundColor{0};
  bool drawsToScreen = true;
  // Screen cameras draw in rising order.
  int order = 0;
  // Every layer but "UI", unless a file lists `layers`.
  LayerMask cullingMask = LayerMask::All().Without(LayerMask::Of({"UI"}));
  // When set, the camera shows this tree, whatever its layers, and nothing else: for a view inside a screen.
  Ref<SceneObject> subject;

  RECORD_FIELDS(fieldOfView, orthographic, orthographicSize, nearPlane, farPlane, background, backgroundColor,
                drawsToScreen, order, layers)
  void OnAfterRead();

 private:
  // Half the width and height of what is seen at that distance.
  Vec2 HalfSizeAt(float distance) const;

  std::vector<std::string> layers;
};

}  // namespace pt
