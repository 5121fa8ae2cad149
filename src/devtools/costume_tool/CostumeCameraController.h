#pragma once

// The costume tool's view: an orthographic camera that a drag of the first pointer turns about the pivot, a
// drag of the second pointer pans, and the wheel zooms both it and the thumbnail camera. Each frame of a drag
// starts again from the pose at the press, so the view follows the whole drag and never drifts. Turning and
// panning exclude each other until the pointer that started one is let go.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace pt {

class Camera;
class ThumbnailCamera;

class CostumeCameraController {
 public:
  float rotateSpeed = 50;  // Degrees for a drag across the whole width.
  float zoomSpeed = 0.5f;  // Orthographic size for a notch of the wheel.
  bool isRotating = false;
  bool isPanning = false;
  bool isZooming = false;
  Vec3 targetPosition{0};
  float zoomSizeMin = 0.1f;
  float zoomSizeMax = 5;
  float rotationXMin = -15;
  float rotationXMax = 70;
  Vec2 RotateDirection{0};
  // Follows every zoom, so that an icon shows what the view shows.
  Ref<ThumbnailCamera> thumbnailCam;

  // The view's camera and the pixels it fills on the screen.
  void Attach(Camera& camera, Rect screenRect);
  // One frame of input. `overPanel` says the pointer is over the panel, which keeps the view still.
  void Update(bool overPanel);

  void InitTouchOrigin(Vec2 position);
  void RotateCamera(Vec2 position);
  void PanCamera(Vec2 position);
  void ZoomCamera(float zoomDelta, float speed);
  void TryZoom();
  // Where a screen point meets the plane of the camera, in the world.
  Vec3 WorldPoint(Vec2 screen) const;

 private:
  void TryRotate(bool down, bool held, bool up, Vec2 position);
  void TryPan(bool down, bool held, bool up, Vec2 position);

  Camera* cam = nullptr;
  Rect rect;
  Vec2 touchOrigin{0};
  Vec3 touchStart{0};
  Vec3 cameraPositonOrigin{0};
  Quat cameraRotationOrigin{1, 0, 0, 0};
  bool firstHeld = false;
  bool secondHeld = false;
  bool firstFromPanel = false;
  bool secondFromPanel = false;
};

}  // namespace pt
