/*
 * Reduces mouse and touch input to down, held and up flags for two pointers, then lets TryRotate,
 * TryPan and TryZoom act on them. A press stores the camera's pose and the world point under the
 * pointer, and the held frames work from these. Attach has to come first, because the movement
 * methods use its camera and rectangle.
 */
#include "devtools/costume_tool/CostumeCameraController.h"

#include <algorithm>
#include <cmath>

#include "devtools/costume_tool/ThumbnailCamera.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

namespace pt {

void CostumeCameraController::Attach(Camera& camera, Rect screenRect) {
  cam = &camera;
  rect = screenRect;
}

void CostumeCameraController::Update(bool overPanel) {
  if (!cam) return;
  bool down[2] = {}, held[2] = {}, up[2] = {};
  Vec2 position = Input::MousePosition();
  const auto& touches = Input::Touches();
  for (size_t i = 0; i < touches.size() && i < 2; ++i) {
    const Touch& touch = touches[i];
    // Both gestures read this one position, so a two-finger pan follows the first finger.
    if (i == 0) position = touch.position;
    down[i] = touch.phase == TouchPhase::Began;
    up[i] = touch.isLifted();
    held[i] = !down[i] && !up[i];
  }
  // The second mouse button pans as a second finger would.
  if (Input::SecondButtonDown()) down[1] = true;
  if (Input::SecondButtonHeld() && !down[1]) held[1] = true;
  // The release is worked out from the last frame's flag. Fewer than two touches means that no
  // second finger can still be holding the pan.
  if (!Input::SecondButtonHeld() && secondHeld && touches.size() < 2) up[1] = true;
  // A touch that vanishes without a lifted phase still gets its up here, which is what clears
  // isRotating and lets a pan begin.
  if (touches.empty() && firstHeld) up[0] = true;
  firstHeld = down[0] || held[0];
  secondHeld = down[1] || held[1];
  // A drag that began on the panel, such as a scroll of the part list, never turns or pans the view when it
  // passes over it: it has no press pose of its own to start from.
  if (down[0]) firstFromPanel = overPanel;
  if (down[1]) secondFromPanel = overPanel;

  // Returns only after the held flags are stored, so presses and releases are still tracked over
  // the panel.
  if (overPanel) return;
  if (!firstFromPanel) TryRotate(down[0], held[0], up[0], position);
  if (!secondFromPanel) TryPan(down[1], held[1], up[1], position);
  TryZoom();
}

void CostumeCameraController::TryZoom() { ZoomCamera(Input::ScrollDelta().y, zoomSpeed); }

void CostumeCameraController::TryRotate(bool down, bool held, bool up, Vec2 position) {
  if (down) return InitTouchOrigin(position);
  if (held) return RotateCamera(position);
  if (up) isRotating = false;
}

void CostumeCameraController::TryPan(bool down, bool held, bool up, Vec2 position) {
  if (down) return InitTouchOrigin(position);
  if (held) return PanCamera(position);
  if (up) isPanning = false;
}

void CostumeCameraController::InitTouchOrigin(Vec2 position) {
  touchOrigin = position;
  touchStart = WorldPoint(position);
  cameraRotationOrigin = cam->transform().rotation();
  cameraPositonOrigin = cam->transform().position();
}

void CostumeCameraController::RotateCamera(Vec2 position) {
  if (isPanning) return;
  isRotating = true;
  // In fractions of the view; up the screen is positive.
  const Vec2 d((position.x - touchOrigin.x) / rect.width, -(position.y - touchOrigin.y) / rect.height);
  RotateDirection = d;
  if (glm::length(d) == 0) return;
  Transform& transform = cam->transform();
  transform.SetPosition(cameraPositonOrigin);
  transform.SetRotation(cameraRotationOrigin);
  transform.RotateAround(targetPosition, WorldUp, d.x * rotateSpeed);

  // Brings the pitch into -180 to 180 so that it can be compared with the limits: 350 becomes -10.
  float pitch0 = std::fmod(ToEuler(cameraRotationOrigin).x, 360.0f);
  if (pitch0 < 0) pitch0 += 360;
  if (pitch0 > 180) pitch0 -= 360;
  const float aspect = rect.width / rect.height;
  // Dividing by the aspect turns a fraction of the height into one of the width, so equal pixels
  // turn equally far both ways. From a pitch of 60 a turn of 20 is cut to 10, as the limit is 70.
  float pitch = -(d.y * rotateSpeed) / aspect;
  if (pitch0 + pitch < rotationXMin) {
    pitch = rotationXMin - pitch0;
  } else if (pitch0 + pitch > rotationXMax) {
    pitch = rotationXMax - pitch0;
  }
  transform.RotateAround(targetPosition, transform.right(), pitch);
}

void CostumeCameraController::PanCamera(Vec2 position) {
  if (isRotating) return;
  isPanning = true;
  const Vec3 under = WorldPoint(position);
  // Moves the camera by the gap between the point gripped at the press and the point now under the
  // pointer, which brings the gripped point back under it.
  cam->transform().SetPosition(cam->transform().position() + touchStart - under);
}

void CostumeCameraController::ZoomCamera(float zoomDelta, float speed) {
  if (zoomDelta == 0) {
    isZooming = false;
    return;
  }
  isZooming = true;
  // A smaller size is a closer view: from 1.45, one notch at speed 0.5 gives 0.95.
  cam->orthographicSize = std::clamp(cam->orthographicSize - zoomDelta * speed, zoomSizeMin, zoomSizeMax);
  if (thumbnailCam && thumbnailCam->cam) thumbnailCam->cam->orthographicSize = cam->orthographicSize;
}

// An orthographic camera sees the same world point at a screen point wherever along its look it stands.
Vec3 CostumeCameraController::WorldPoint(Vec2 screen) const {
  // Maps the rectangle to -1 to 1 on both axes with y turned to point up; its centre gives 0, 0,
  // the camera's own position.
  const Vec2 viewport((screen.x - rect.x) / rect.width * 2 - 1, 1 - (screen.y - rect.y) / rect.height * 2);
  const Transform& transform = cam->transform();
  const float halfHeight = cam->orthographicSize;
  const float halfWidth = halfHeight * rect.width / rect.height;
  return transform.position() + transform.right() * (viewport.x * halfWidth) +
         transform.up() * (viewport.y * halfHeight);
}

}  // namespace pt
