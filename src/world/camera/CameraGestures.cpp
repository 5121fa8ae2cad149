// How fingers and the wheel move the camera. The mouse's main button is a finger, so one gesture serves both.

#include <algorithm>
#include <cmath>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/GameManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/ui/WorldLabel.h"
#include "world/camera/CameraController.h"
#include "world/input/InputManager.h"
#include "world/input/InputX.h"

namespace pt {
namespace {

// Easing rates, for each second: of everything that settles, and of what follows a finger.
constexpr float lerpSpeed = 5;
constexpr float FollowSpeed = lerpSpeed * 5;

// Finger speeds count in the pixels of a screen this tall, so that a small window feels like a phone.
constexpr float ReferenceHeight = 1920;
constexpr float rotateSpeedMobile = 0.2f;
// How far round the focused point a cat's face reaches, for what might hide it.
constexpr float FaceRadius = 0.35f;
// How long after the player last turned a close-up it comes round to the cat's face again.
constexpr double GazeReturnSeconds = 5;
constexpr float clampDeltaPan = 3;

constexpr float zoomSpeed = 100;
constexpr float zoomSpeedEditor = 250;
constexpr float zoomSpeedEditorFocus = 10;
constexpr float zoomSpeedMobile = 1;
constexpr float zoomSpeedMobileFocus = 0.1f;
// What one notch of the wheel is worth, from this far away.
constexpr float WheelNotch = 0.07f;
constexpr float WheelHeight = 120;
constexpr float mobileZoomThreshold = 0.1f;

constexpr float groundCheckDistance = 100;
constexpr float targetCameraHeightFromGround = 2;
// A finger may push the camera lower than it rests, but not so low that the lens cuts into the grass.
constexpr float LeastCameraHeight = 0.8f;
constexpr float RayLength = 1000;
constexpr float Inch2Cm = 2.54f;

// The share of the way that an easing covers in this frame.
float EaseShare(float rate) { return 1 - std::exp(-rate * Time::UnscaledDelta()); }

// This frame's length in sixtieths of a second. A hitch counts as a short frame, so that it throws nothing.
float Frames() { return std::clamp(Time::UnscaledDelta() / Runtime::FrameSeconds, 0.01f, 8.0f); }

// A finger's movement in this frame as a speed, in reference pixels for a sixtieth of a second.
template <class Pixels>
Pixels SpeedOf(Pixels pixels) {
  return pixels * (ReferenceHeight / static_cast<float>(Screen::Height()) / Frames());
}

// A close orbit zooms in finer steps.
float distanceCurveZoom(float shareOfRange) { return 0.4f * shareOfRange; }

LayerMask GroundAndMap() { return LayerMask::Of({"Ground", "Map"}); }

Vec3 AtSeaLevel(Ray ray) {
  return std::abs(ray.direction.y) < 1e-6f ? ray.origin : ray.PointAt(-ray.origin.y / ray.direction.y);
}

std::optional<float> GroundHeightAt(Vec3 point) {
  const Vec3 reach = WorldUp * groundCheckDistance;
  const std::optional<RaycastHit> hit = Physics::Linecast(point + reach, point - reach, GroundAndMap());
  return hit ? std::optional(hit->point.y) : std::nullopt;
}

}  // namespace

CameraController::Orbit CameraController::Orbit::Of(Vec3 offset) {
  return {glm::degrees(std::atan2(-offset.x, -offset.z)),
          glm::degrees(std::atan2(offset.y, glm::length(Flattened(offset)))), glm::length(offset)};
}

void CameraController::OnUpdate() {
  if (InputX::GetMouseButtonDown(0)) pressedOnUI = InputManager::IsFingerOverUI();
  KeepCatInSight();
  if (IsTweening) return;

  ReadGesture();
  UpdateZoom();
  if (cameraMode == CameraMode::focus) {
    UpdateFocus();
  } else {
    UpdatePan();
  }
}

void CameraController::ReadGesture() {
  const std::vector<Touch>& touches = InputX::touches();
  isPanning = isRotating = false;
  if (touches.empty()) {
    isZooming = false;
    touchOrigin.reset();
  } else if (pressedOnUI || InputManager::IsFingerOverUI()) {
    return StopGliding();
  } else if (touches.size() == 1) {
    ReadOneFinger(touches[0]);
  } else if (touches.size() == 2) {
    ReadPinch(touches[0], touches[1]);
  }

  const float notches = InputX::mouseScrollDelta().y;
  if (notches == 0 || InputManager::IsMouseOverUI()) return;
  // In the top view a notch covers more from high up, as it does on a map.
  const float height = std::clamp(distance - deltaZoom, distanceNormalMin, distanceNormalMax) / WheelHeight;
  const float speed = cameraMode == CameraMode::focus ? zoomSpeedEditorFocus : zoomSpeedEditor * height;
  deltaZoom += ZoomStep(notches * WheelNotch * speed);
}

void CameraController::ReadOneFinger(const Touch& touch) {
  if (cameraMode == CameraMode::focus) {
    isZooming = false;
    // The lifting finger leaves the spin that it had.
    if (touch.isLifted() && touch.delta == Vec2(0)) return;
    isRotating = true;
    spin = SpeedOf(touch.delta) * rotateSpeedMobile;
  } else if (touch.phase == TouchPhase::Began) {
    glide = {};
    SetTouchOrigin();
  } else if (touch.phase == TouchPhase::Ended) {
    TestDoubleTap(touch.position);
  } else if (!isZooming && touchOrigin) {
    isPanning = true;
    deltaPan = *touchOrigin - GetGroundWorldPosition();
  }
}

void CameraController::ReadPinch(const Touch& first, const Touch& second) {
  glide = {};
  spin = {};
  if (first.phase == TouchPhase::Ended) touchOrigin = GetGroundWorldPosition(second.position);
  if (second.phase == TouchPhase::Began) pinchStartTime = Time::SinceStart();
  if (second.phase == TouchPhase::Ended) touchOrigin = GetGroundWorldPosition(first.position);

  const bool bothMoved = first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved;
  if (!bothMoved || Time::SinceStart() - pinchStartTime < mobileZoomThreshold) return;
  const float spread = glm::distance(first.position, second.position) -
                       glm::distance(first.position - first.delta, second.position - second.delta);
  if (spread == 0) return;
  isZooming = true;
  deltaZoom =
      ZoomStep(SpeedOf(spread) * (cameraMode == CameraMode::focus ? zoomSpeedMobileFocus : zoomSpeedMobile));
}

void CameraController::TestDoubleTap(Vec2 position) {
  const GameData& rules = GameData::Instance();
  const bool soon = lastTouchTimeStamp && Time::SinceStart() - *lastTouchTimeStamp < rules.doubleTouchSpan;
  const bool near =
      glm::distance(position, lastTouchPosition) < rules.doubleTouchDistance * Screen::Dpi() / Inch2Cm;
  lastTouchPosition = position;
  lastTouchTimeStamp = Time::SinceStart();
  if (soon && near && PlayData::HasMyData() && PlayData::MyData().CanCollectCat()) {
    CatManager::Instance()->CollectCat(position);
  }
}

void CameraController::StopGliding() {
  glide = {};
  spin = {};
  deltaZoom = 0;
}

float CameraController::ZoomStep(float input) const {
  const float scale = cameraMode == CameraMode::focus ? distanceCurveZoom(distance / distanceFocusMax) : 0.5f;
  return input * zoomSpeed * Runtime::FrameSeconds * scale;
}

void CameraController::UpdateZoom() {
  const float share = EaseShare(lerpSpeed);
  const float step = deltaZoom * share;
  deltaZoom -= step;

  if (cameraMode == CameraMode::focus) {
    // On the orbit `deltaZoom` is a speed; in the top view it is the way still to go.
    distance =
        std::clamp(distance - step / (lerpSpeed * Runtime::FrameSeconds), distanceFocusMin, distanceFocusMax);
  } else if (cameraMode == CameraMode::normal) {
    Transform& view = normalCam->transform();
    const std::optional<RaycastHit> hit =
        Physics::Raycast({view.position(), view.forward()}, RayLength, GroundAndMap());
    if (!hit) return;
    const float goal = std::clamp(hit->distance - step - deltaZoom, distanceNormalMin, distanceNormalMax);
    distance = Lerp(hit->distance, goal, share);
    // What would overshoot a limit is dropped, so that the way back starts at once.
    if (step != 0) deltaZoom = distance - goal;
    if (distance != hit->distance)
      view.SetPosition(view.position() + view.forward() * (hit->distance - distance));
  }
}

void CameraController::UpdatePan() {
  if (!panLimitCollider_outbound || !panLimitCollider_inbound) return;
  Transform& view = normalCam->transform();
  const Vec3 centre = AtSeaLevel({view.position(), view.forward()});
  Vec3 step{0};

  if (isPanning) {
    step = (panLimitCollider_outbound.ClosestPoint(centre + deltaPan) - centre) * EaseShare(FollowSpeed);
    glide = glm::clamp(step / Frames(), -clampDeltaPan, clampDeltaPan);
  } else {
    // Past the inner limit the glide is braked hard and the view springs back.
    const Vec3 wayBack = panLimitCollider_inbound.ClosestPoint(centre) - centre;
    const bool outside = glm::length(wayBack) > 0.01f;
    glide *= 1 - EaseShare(outside ? FollowSpeed : lerpSpeed);
    if (!outside && glm::length(glide) < 0.001f) return;
    step = panLimitCollider_outbound.ClosestPoint(centre + glide * Frames()) - centre +
           wayBack * EaseShare(lerpSpeed);
  }
  view.SetPosition(view.position() + Flattened(step));
}

void CameraController::PanAlong(Vec3 step) {
  if (cameraMode != CameraMode::normal || IsTweening || !panLimitCollider_inbound) return;
  Transform& view = normalCam->transform();
  const Vec3 centre = AtSeaLevel({view.position(), view.forward()});
  view.SetPosition(view.position() +
                   Flattened(panLimitCollider_inbound.ClosestPoint(centre + step) - centre));
}

void CameraController::UpdateFocus() {
  if (!cameraTarget) return;
  // A finger that only taps, as to close a message, turns nothing.
  if (isRotating && spin != Vec2(0)) {
    followsGaze = false;
    turnedAt = Time::SinceSceneLoad();
  } else if (mayFollowGaze && Time::SinceSceneLoad() - turnedAt > GazeReturnSeconds) {
    followsGaze = true;
  }
  if (followsGaze) FollowGaze();
  if (!isRotating) spin *= 1 - EaseShare(lerpSpeed);
  rot_X = ConvertAngle(rot_X + spin.x * Frames());
  rot_Y = ClampAngle(rot_Y - spin.y * Frames());
  KeepOrbitAboveGround();
  EaseAlongOrbit();
}

void CameraController::KeepOrbitAboveGround() {
  const Vec3 point = OrbitPoint();
  const std::optional<float> ground = GroundHeightAt(point);
  if (!ground) return;
  const float lowest = *ground + (isRotating ? LeastCameraHeight : targetCameraHeightFromGround);
  if (point.y >= lowest) return;
  rot_Y = ClampAngle(glm::degrees(std::asin(std::clamp((lowest - FocusPoint().y) / distance, -1.0f, 1.0f))));
  spin.y = 0;
}

// The camera keeps to its orbit; what stands in the way of a focused cat is drawn see-through instead. So is
// what hides a cat that a lesson points at from the top view, or a visitor coming ashore.
void CameraController::KeepCatInSight() {
  WorldLabel::KeepClearOfDiscs({});
  const Ref<Cat> focused =
      cameraMode == CameraMode::focus && cameraTarget ? cameraTarget->GetComponentInParent<Cat>() : nullptr;
  const Ref<Cat> watched = cameraMode == CameraMode::eventCam ? visitor : nullptr;
  const Ref<Cat> cat = focused                            ? focused
                       : watched                          ? watched
                       : cameraMode == CameraMode::normal ? (catPointedAt ? catPointedAt : visitor)
                                                          : nullptr;
  if (!cat) return sightLine.Clear();
  const Vec3 eye = mainCamera->transform().position();
  // The lines go to the face itself, so that the side of a tent or a counter just in front of it is seen too.
  const Ref<SceneObject> head = cat->object().FindDescendant("Bip001 Head");
  const Vec3 face = head ? head->position() : focused ? FocusPoint() : cat->object().position();
  // And to its chest, its back, its hips and the root of its tail, so that the cat is seen whole: a post
  // across its flank hides it as much as one across its chest.
  std::vector<Vec3> body;
  if (cat->spineTransform) body.push_back(cat->spineTransform->position());
  for (const char* part : {"Bip001 Spine", "Bip001 Pelvis", "Bip001 Tail"}) {
    if (const Ref<SceneObject> bone = cat->object().FindDescendant(part)) body.push_back(bone->position());
  }
  const float faceRadius = FaceRadius * (cat->isGiant ? GameData::Instance().giantModifier : 1);
  const std::vector<Vec3> beforeLens = focused || watched ? RightBeforeLens() : std::vector<Vec3>{};
  const std::vector<Vec3> foreground = focused || watched ? Foreground() : std::vector<Vec3>{};
  if (GameManager::IsScreenshotMode()) {
    // A photo shows the island as it is, with nothing see-through in it. The close-up comes in, as near as
    // the player may zoom, before what would stand in the way, such as leaves by the lens.
    sightLine.Clear();
    const float off = glm::distance(eye, FocusPoint()) - glm::distance(eye, face);
    const std::optional<float> reach =
        focused ? sightLine.ReachBefore(eye, face, cat->object(), distanceFocusMin - off, faceRadius, body,
                                        beforeLens, foreground)
                : std::nullopt;
    // From where the camera is now, so that it comes no nearer than that while it is on its way.
    if (reach && !IsTweening) distance = std::min(distance, *reach + off);
    // What stands too near the cat for that, such as the roof of a shack beside it, is seen round instead.
    if (focused && !reach && !IsTweening && followsGaze) LookRoundForPhoto(*cat, face, faceRadius, body);
  } else {
    sightLine.Update(eye, face, cat->object(), faceRadius, body, beforeLens, foreground);
  }
  if (!focused) return;
  // Nor does a balloon over the world lie on the face, the mouth and chin with it: the meal bowl's, a
  // facility's.
  std::vector<WorldLabel::Disc> faceKeptClear;
  for (const char* part : {"Bip001 Head", "Mouth"}) {
    if (const Ref<SceneObject> bone = cat->object().FindDescendant(part))
      faceKeptClear.emplace_back(bone, faceRadius);
  }
  // Nor on what it wears on its head, such as a tall hat or rabbit's ears, which the wardrobe is there to
  // show.
  if (head) {
    for (const Ref<MeshRenderer>& worn : head->GetComponentsInChildren<MeshRenderer>()) {
      if (!worn->mesh()) continue;
      const Bounds box = worn->bounds();
      const Vec3 from = worn->transform().position();
      const float reach = std::max(glm::distance(from, box.min), glm::distance(from, box.max));
      faceKeptClear.emplace_back(&worn->object(), reach);
    }
  }
  WorldLabel::KeepClearOfDiscs(std::move(faceKeptClear));
  // Rather than from inside a roof, the cat is seen from under it.
  if (const std::optional<float> reach = sightLine.ReachOutside(eye, FocusPoint()); reach && !IsTweening)
    distance = std::clamp(*reach, defaultFocusCamZoomDist_catInteraction, distance);
}

// Points a short way out from the lens across the picture above the cat screen, for what stands so near that
// it would fill the picture: the leaves of a palm that the view passes, or a post beside the camera.
std::vector<Vec3> CameraController::RightBeforeLens() const {
  constexpr float Reach = 3;
  constexpr float Across[] = {0.15f, 0.5f, 0.85f};
  constexpr float Up[] = {0.5f, 0.7f, 0.9f};
  std::vector<Vec3> points;
  for (const float up : Up) {
    for (const float across : Across)
      points.push_back(mainCamera->ViewportPointToRay({across, up}).PointAt(Reach));
  }
  return points;
}

// Points further out, across the same picture and down to the top of the cat screen, for what stands between
// the lens and the cat and fills part of the picture though it hides nothing of the cat: a roof or a life
// ring halfway to it.
std::vector<Vec3> CameraController::Foreground() const {
  // Of the way to the cat: what stands nearer the lens than the cat by more than that is the foreground.
  constexpr float ShareOfTheWay = 0.65f;
  constexpr float Across[] = {0.15f, 0.5f, 0.85f};
  constexpr float Up[] = {0.45f, 0.6f, 0.75f, 0.9f};
  const float reach = ShareOfTheWay * glm::distance(mainCamera->transform().position(), FocusPoint());
  std::vector<Vec3> points;
  for (const float up : Up) {
    for (const float across : Across)
      points.push_back(mainCamera->ViewportPointToRay({across, up}).PointAt(reach));
  }
  return points;
}

// Eases from wherever the camera is now, so that nothing that has moved it leaves a jump behind.
void CameraController::EaseAlongOrbit() {
  Orbit now = Orbit::Of(focusCam->transform().position() - pivot);
  const float turn = EaseShare(isRotating ? FollowSpeed : FollowSpeed / 2);
  now.yaw += DeltaAngle(now.yaw, rot_X) * turn;
  now.pitch = Lerp(now.pitch, rot_Y, turn);
  now.radius = Lerp(now.radius, distance, EaseShare(lerpSpeed * 2));
  pivot = Lerp(pivot, FocusPoint(), EaseShare(1 / focusCam->aimDamping));

  Vec3 position = pivot + now.offset();
  if (const std::optional<float> ground = GroundHeightAt(position)) {
    position.y = std::max(position.y, *ground + LeastCameraHeight);
  }
  focusCam->transform().SetPosition(position);

  // The top view waits over the target, ready for the way back.
  Transform& topView = normalCam->transform();
  topView.SetPosition(FocusPoint() - topView.forward() * distanceNormalDefault);
}

Vec3 CameraController::GetGroundWorldPosition() const {
  return AtSeaLevel(mainCamera->ScreenPointToRay(InputX::mousePosition()));
}

Vec3 CameraController::GetGroundWorldPosition(Vec2 screenPoint) const {
  const std::optional<RaycastHit> hit =
      Physics::Raycast(mainCamera->ScreenPointToRay(screenPoint), RayLength, LayerMask::Of({"Ground"}));
  if (!hit) Log::Warning("Can't find groung Hit point");
  return hit ? hit->point : Vec3(0);
}

void CameraController::SetTouchOrigin() { touchOrigin = GetGroundWorldPosition(); }

}  // namespace pt
