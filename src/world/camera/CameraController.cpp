#include "world/camera/CameraController.h"

#include <algorithm>
#include <limits>
#include <span>

#include "cats/Cat.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "world/camera/CameraEvent.h"
#include "world/environment/Markers.h"
#include "world/facilities/FacilityManager.h"
#include "world/input/InputBehaviour.h"

namespace pt {
namespace {

using Rotation = CameraController::FocusCameraRotation;
using Offset = CameraController::ScreenOffsetY;

constexpr float GroundSize = 1000;

constexpr float EventFieldOfView = 60;
constexpr float AtelierCloseness = 20;
constexpr float FocusFlightArc = 10;
constexpr float LongestInlandShift = 12;

constexpr std::pair<std::string_view, Rotation> RotationsByName[] = {
    {"drinkShop", Rotation::up},
    {"yogaBooth", Rotation::up},
    {"waterfallObservatory", Rotation::up},
    {"stoneMountainObservatory", Rotation::leftUp},
    {"springride", Rotation::leftUp},
    {"objectFront", Rotation::objectFront},
    {"atelier", Rotation::atelier},
};

Rotation RotationFor(std::string_view targetName) {
  for (const auto& [name, rotation] : RotationsByName) {
    if (name == targetName) return rotation;
  }
  return Rotation::none;
}

// Added to the usual yaw and pitch.
Vec2 TurnOf(Rotation rotation) {
  switch (rotation) {
    case Rotation::left: return {40, 0};
    case Rotation::leftUp: return {40, 10};
    case Rotation::right: return {-20, 0};
    case Rotation::up: return {0, 20};
    case Rotation::atelier: return {5, -5};
    default: return {0, 0};
  }
}

float ScreenHeightOf(Offset offset) {
  switch (offset) {
    case Offset::facility: return 0.28f;
    case Offset::cat: return 0.30f;
    case Offset::interaction: return 0.45f;
    case Offset::screenshot: return 0.56f;
    default: return 0.5f;
  }
}

bool IsCat(const SceneObject& object) { return object.tag() == "Cat"; }

// A close-up shows the cat's face, a little from the side, rather than whatever side it turned to the island.
constexpr float FaceViewTurn = 25;

// Where the cat's eyes look, along the ground. At a facility the body is often turned from the cat's own
// heading: up a scratching post, or across a counter.
Vec3 Gaze(const Cat& cat) {
  const Ref<SceneObject> head = cat.object().FindDescendant("Bip001 Head");
  const Ref<SceneObject> left = cat.object().FindDescendant("Eye L");
  const Ref<SceneObject> right = cat.object().FindDescendant("Eye R");
  if (head && left && right) {
    Vec3 gaze = (left->position() + right->position()) / 2.0f - head->position();
    gaze.y = 0;
    if (glm::length(gaze) > 1e-3f) return glm::normalize(gaze);
  }
  return cat.transform().forward();
}

std::optional<float> FaceViewYaw(const SceneObject& target) {
  const Ref<Cat> cat = target.GetComponentInParent<Cat>();
  if (!cat) return std::nullopt;
  const Vec3 ahead = Gaze(*cat);
  return CameraController::ConvertAngleToMinus(
      CameraController::ConvertAngle(glm::degrees(std::atan2(ahead.x, ahead.z)) + 180 + FaceViewTurn));
}

// The share of the picture from that place that is open sea, out to the horizon, over the part of it that the
// cat screen leaves: the cat stands a little above the middle, and the screen covers the lower part.
float SeaShareOfView(Vec3 eye, Vec3 target, float fieldOfView) {
  constexpr int Columns = 5;
  constexpr int Rows = 5;
  // Up the picture from the cat, in halves of its height.
  constexpr float Lowest = -0.5f;
  constexpr float Highest = 0.6f;
  // Just over the water, so that the shallows count as sea.
  constexpr float OverSea = 0.05f;
  const Vec3 forward = glm::normalize(target - eye);
  if (std::abs(forward.y) > 0.999f) return 0;
  const Vec3 right = glm::normalize(glm::cross(forward, WorldUp));
  const Vec3 up = glm::cross(right, forward);
  const float high = std::tan(glm::radians(fieldOfView / 2));
  const float wide =
      high * static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
  int sea = 0;
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const float across = -1 + 2 * (column + 0.5f) / Columns;
      const float along = Lowest + (Highest - Lowest) * (row + 0.5f) / Rows;
      const Vec3 ray = glm::normalize(forward + right * (across * wide) + up * (along * high));
      // Above the horizon is sky, which is as empty.
      if (ray.y > -1e-3f || SightLine::ReachesSea(eye, eye + ray * ((OverSea - eye.y) / ray.y))) ++sea;
    }
  }
  return static_cast<float>(sea) / (Columns * Rows);
}

float CatDistance(const SceneObject& target) {
  const Ref<Cat> cat = target.GetComponentInParent<Cat>();
  if (!cat) Log::Error("this is not cat: " + target.name());
  return cat && cat->isGiant ? CameraController::defaultFocusCamZoomDist_cat_giant
                             : CameraController::defaultFocusCamZoomDist_cat;
}

void FadeUnlockMarker(float alpha) {
  if (const auto facilities = FacilityManager::Find()) {
    facilities->FadeUnlockFacilityUI(alpha, CameraController::tweenDuration);
  }
}

// So that a ray finds ground wherever it meets the sea.
void CreateGround() {
  SceneObject::Create("groundQuad", nullptr, [](SceneObject& ground) {
    ground.SetLayer(Layer::Named("Ground"));
    const Ref<BoxCollider> slab = ground.AddComponent<BoxCollider>();
    slab->size = {GroundSize, 2, GroundSize};
    slab->center = {0, -1, 0};
  });
}

}  // namespace

REGISTER_COMPONENT(CameraController);

Ref<CameraEvent> CameraController::CamEvent() { return Instance()->GetComponent<CameraEvent>(); }

void CameraController::OnCreate() {
  Singleton::OnCreate();
  if (!isInstance()) return;
  // The virtual cameras stand beside this one, since it is moved to whichever of them leads.
  const auto beside = [this](std::string_view name) {
    return object().parent()->FindChild(name)->RequireComponent<VirtualCamera>();
  };
  normalCam = beside("normalCam");
  focusCam = beside("focusCam");
  eventCam = beside("eventCam");
  defaultPosition = normalCam->transform().position();
  defaultRotation = normalCam->transform().rotation();
  CreateGround();
}

Vec3 CameraController::PanLimit::ClosestPoint(Vec3 point) const {
  Vec3 closest = point;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<Collider>& box : boxes) {
    const Vec3 candidate = box->ClosestPoint(point);
    const float away = glm::distance(candidate, point);
    if (away >= nearest) continue;
    nearest = away;
    closest = candidate;
  }
  return closest;
}

void CameraController::Init() {
  const Ref<SceneObject> starts = FindMarker("TopViewCamDefaultPosition");
  const int island = PlayData::Data().CurrentIslandIndex();
  if (island >= 0 && island < starts->childCount()) {
    defaultPosition = starts->child(island)->position();
  } else {
    Log::Error("please set defaultPosition in CameraController!!!");
  }
  SetNormalCamDefaultPosition();
  const auto findPanLimit = [](std::string_view tag) {
    PanLimit limit;
    for (const Ref<SceneObject>& box : SceneObject::FindWithTag(tag)) {
      if (const Ref<Collider> collider = box->GetComponent<Collider>()) limit.boxes.push_back(collider);
    }
    return limit;
  };
  panLimitCollider_outbound = findPanLimit("CameraPanLimit_OutBound");
  panLimitCollider_inbound = findPanLimit("CameraPanLimit_InBound");
  if (!panLimitCollider_outbound || !panLimitCollider_inbound) Log::Error("panLimitCollider not set!");
  CamEvent()->Init();
}

void CameraController::SetFocusTarget(Ref<SceneObject> target, std::string_view targetName) {
  cameraTarget = target;
  UpdateFocusTarget(target);
  EnterFocus(RotationFor(targetName), BlendStyle::HardOut);
}

void CameraController::UpdateFocusTarget(Ref<SceneObject> target) {
  // A cat's tap collider hangs from its spine, which goes wherever an animation takes the body.
  if (target && IsCat(*target)) {
    const Ref<InputBehaviour> collider = target->GetComponentInChildren<InputBehaviour>(Search::All);
    if (collider && collider->object().parent()) target = collider->object().parent();
  }
  focusCam->follow = target;
  focusCam->lookAt = target;
}

void CameraController::EnterFocus(FocusCameraRotation rotation, BlendStyle blendStyle) {
  FadeUnlockMarker(0);
  SetDefaultBlend(blendStyle);
  cameraMode = CameraMode::focus;
  visitor = nullptr;
  flight.Kill();
  StopGliding();
  SetDefaultFocusCamera(rotation);
  normalCam->SetEnabled(false);
  focusCam->SetEnabled(true);
  StartRoutine(lock, LockWhileEnteringFocus());
}

Routine CameraController::LockWhileEnteringFocus() {
  IsTweening = true;
  for (float elapsed = 0; elapsed < tweenDuration; elapsed += Time::Delta()) {
    co_await NextFrame();
    // The airplane would be gone by the end of the blend.
    if (cameraMode == CameraMode::focus && !Tweens::IsTweening(&focusCam->transform())) EaseAlongOrbit();
  }
  IsTweening = false;
}

void CameraController::SetDefaultFocusCamera(FocusCameraRotation rotation) {
  if (!cameraTarget) return;
  const Vec2 angles = defaultFocusCamRotXY + TurnOf(rotation);
  rot_X = rotation == Rotation::objectFront ? ClampAngle(cameraTarget->eulerAngles().y + 180) : angles.x;
  followsGaze = mayFollowGaze = rotation == Rotation::none && IsCat(*cameraTarget);
  rot_Y = angles.y;
  distance = IsCat(*cameraTarget)
                 ? CatDistance(*cameraTarget)
                 : defaultFocusCamZoomDist_facility - (rotation == Rotation::atelier ? AtelierCloseness : 0);
  framing.reset();
  if (followsGaze) FrameFace(FaceViewYaw(*cameraTarget).value_or(rot_X));
  KeepOrbitAboveGround();
  PlaceOnOrbit();
}

void CameraController::FrameFace(float faceYaw) {
  const Vec2 view = FaceView(faceYaw);
  rot_X = view.x;
  rot_Y = view.y;
  framing = Framing{faceYaw, view.x};
}

// A cat that turns from the camera once it has settled at a facility, as it climbs a post or leans over a
// counter, brings the view round after its face. So does land that comes before its face, as the cat settles
// into its pose or the view sinks to keep above the ground. The player may turn the view themselves; once
// they have let it be for a few seconds, it follows the face again.
void CameraController::FollowGaze() {
  constexpr float Slack = 60;
  // A view still where it was put, give or take what is left of a spin.
  constexpr float StillThere = 1;
  constexpr double LandLookSeconds = 0.5;
  const std::optional<float> yaw = FaceViewYaw(*cameraTarget);
  if (!yaw) return;
  // A view put far round from the face, as from a hillside before it, goes by the face it was chosen for.
  const bool asFramed = framing && std::abs(DeltaAngle(rot_X, framing->yaw)) <= StillThere;
  if (std::abs(DeltaAngle(asFramed ? framing->faceYaw : rot_X, *yaw)) > Slack) return FrameFace(*yaw);
  if (Time::SinceSceneLoad() - landLookedAt < LandLookSeconds) return;
  landLookedAt = Time::SinceSceneLoad();
  const Ref<Cat> cat = cameraTarget->GetComponentInParent<Cat>();
  if (!cat || !LandHides(OrbitPoint(), *cat, false)) return;
  // Where no view clears it, as for a face right against a hillside, the view stays put rather than hop.
  const Vec2 view = FaceView(*yaw);
  if (LandHides(FocusPoint() + Orbit{view.x, view.y, distance}.offset(), *cat, false)) return;
  rot_X = view.x;
  rot_Y = view.y;
  framing = Framing{*yaw, view.x};
}

// A cat at the shore faces the sea as often as not. Its close-up then stands a little round to the side where
// the island fills more of the picture than empty water does, as long as the face is still seen. The island
// itself is never drawn see-through, so a cat that faces a hillside or the edge of a terrace is seen from
// higher up, or further round, where the land no longer hides its face: from the side, where its face is
// still seen in profile, and at the last from behind, where the land before its face leaves the cat in sight.
Vec2 CameraController::FaceView(float faceYaw) const {
  constexpr float Turns[] = {0, -15, 15, -30, 30};
  constexpr float WideTurns[] = {-45, 45};
  // As far as 80 degrees round from straight before the face either way, as the view already stands a little
  // to one side.
  constexpr float SideTurns[] = {-60, 80 - FaceViewTurn, -75, -90, -80 - FaceViewTurn};
  // Further round, nearest the face first: the cat is seen, if not its face.
  constexpr float BehindTurns[] = {80, -130, 95, -145, 110, -160, 125, -175, 140, 155};
  constexpr float Rises[] = {0, 15, 30, 45};
  // Less sea than this is not worth turning from the face for.
  constexpr float Gain = 0.1f;
  const Vec3 target = FocusPoint();
  const Ref<Cat> cat = cameraTarget ? cameraTarget->GetComponentInParent<Cat>() : nullptr;
  const auto leastSea = [&](std::span<const float> turns, float pitch, bool whole) -> std::optional<float> {
    std::optional<float> best;
    float least = 2;
    for (const float turn : turns) {
      const Vec3 eye = target + Orbit{faceYaw + turn, pitch, distance}.offset();
      if (cat && LandHides(eye, *cat, whole)) continue;
      const float sea = SeaShareOfView(eye, target, focusCam->fieldOfView);
      if (sea < least - (turn == 0 ? 0 : Gain)) {
        least = sea;
        best = faceYaw + turn;
      }
    }
    return best;
  };
  // Best the whole cat, or else its face at least.
  for (const bool whole : {true, false}) {
    for (const std::span<const float> turns :
         {std::span<const float>(Turns), std::span<const float>(WideTurns),
          std::span<const float>(SideTurns)}) {
      if (whole && turns.data() == SideTurns) continue;
      for (const float rise : Rises) {
        const float pitch = std::min(rot_Y + rise, maxX);
        if (const std::optional<float> yaw = leastSea(turns, pitch, whole))
          return {ConvertAngleToMinus(ConvertAngle(*yaw)), pitch};
      }
    }
  }
  for (const float rise : Rises) {
    const float pitch = std::min(rot_Y + rise, maxX);
    if (const std::optional<float> yaw = leastSea(BehindTurns, pitch, false))
      return {ConvertAngleToMinus(ConvertAngle(*yaw)), pitch};
  }
  return {ConvertAngleToMinus(ConvertAngle(faceYaw)), rot_Y};
}

// Whether a line from the eye to the cat's eyes, or with `whole` to its chest and its hips too, meets the
// island's ground short of the cat itself, where it lies or sits.
bool CameraController::LandHides(Vec3 eye, const Cat& cat, bool whole) {
  constexpr float AtCat = 0.15f;
  const auto at = [&cat](const char* part) -> std::optional<Vec3> {
    const Ref<SceneObject> bone = cat.object().FindDescendant(part);
    return bone ? std::optional(bone->position()) : std::nullopt;
  };
  const std::optional<Vec3> left = at("Eye L");
  const std::optional<Vec3> right = at("Eye R");
  std::vector<Vec3> points{left && right ? (*left + *right) / 2.0f
                                         : at("Bip001 Head").value_or(cat.transform().position())};
  for (const char* part : {"Bip001 Spine2", "Bip001 Pelvis"}) {
    if (const std::optional<Vec3> point = at(part); whole && point) points.push_back(*point);
  }
  for (const Vec3& point : points) {
    const float length = glm::distance(eye, point);
    if (length <= AtCat) continue;
    const Vec3 end = eye + (point - eye) * ((length - AtCat) / length);
    if (Physics::Linecast(eye, end, LayerMask::Of({"Map"}))) return true;
  }
  return false;
}

// Turns the close-up, when scenery or another cat stands in the way of a cat being photographed, to the
// nearest view round it from which nothing does and the land leaves its face in sight. It looks again no
// sooner than half a second later, and leaves the view where it is if there is none.
void CameraController::LookRoundForPhoto(const Cat& cat, Vec3 face, float faceRadius,
                                         const std::vector<Vec3>& body) {
  constexpr double LookSeconds = 0.5;
  constexpr float Turns[] = {15, -15, 30, -30, 45, -45, 60, -60, 75, -75, 90, -90};
  constexpr float Rises[] = {0, 15, 30};
  if (Time::SinceSceneLoad() - photoLookedAt < LookSeconds) return;
  photoLookedAt = Time::SinceSceneLoad();
  if (!sightLine.Hides(OrbitPoint(), face, cat.object(), faceRadius, body)) return;
  for (const float rise : Rises) {
    const float pitch = std::min(rot_Y + rise, maxX);
    for (const float turn : Turns) {
      const Vec3 eye = FocusPoint() + Orbit{rot_X + turn, pitch, distance}.offset();
      if (LandHides(eye, cat, false) || sightLine.Hides(eye, face, cat.object(), faceRadius, body)) continue;
      rot_X = ConvertAngleToMinus(ConvertAngle(rot_X + turn));
      rot_Y = pitch;
      // As the view the close-up keeps, so that it does not come round to the face again at once.
      if (const std::optional<float> faceYaw = FaceViewYaw(*cameraTarget)) framing = Framing{*faceYaw, rot_X};
      return;
    }
  }
}

std::optional<Vec3> CameraController::FaceSideOf(const SceneObject& target) {
  const std::optional<float> yaw = FaceViewYaw(target);
  if (!yaw) return std::nullopt;
  return glm::normalize(Flattened(Orbit{*yaw, 0, 1}.offset()));
}

void CameraController::ChangeFocusTarget(Ref<SceneObject> target, bool tween) {
  if (!target) return;
  UpdateFocusTarget(target);
  distance = IsCat(*target) ? defaultFocusCamZoomDist_cat : defaultFocusCamZoomDist_facility;
  if (!tween) {
    cameraTarget = target;
    return;
  }
  StopGliding();
  pivot = FocusPoint();
  const Vec3 end = OrbitPoint();
  const Vec3 top = (focusCam->transform().position() + end) / 2.0f + WorldUp * FocusFlightArc;
  Fly(focusCam->transform().MoveAlong({top, end}, moveDuration).SetEase(Ease::OutSine),
      {this, [this, target] { cameraTarget = target; }});
}

Routine CameraController::RotateFocusTarget(float newDistance, bool isTweenOnEnd) {
  if (!cameraTarget) co_return;
  lock.Stop();
  StopGliding();
  IsTweening = true;
  const Ref<Cat> cat = cameraTarget->GetComponentInParent<Cat>();
  const float front = ConvertAngleToMinus((cat ? cat->object() : *cameraTarget).eulerAngles().y + 180);
  const Vec3 from(rot_X, rot_Y, distance);
  const Vec3 to(front, defaultFocusCamRotXY.y, newDistance);
  for (float elapsed = 0; elapsed < tweenDuration;) {
    co_await NextFrame();
    // The screen that asked for the turn has closed.
    if (cameraMode != CameraMode::focus) co_return;
    elapsed += Time::UnscaledDelta();
    const Vec3 now = Lerp(from, to, glm::smoothstep(0.0f, tweenDuration, elapsed));
    rot_X = now.x;
    rot_Y = now.y;
    distance = now.z;
    PlaceOnOrbit();
  }
  IsTweening = isTweenOnEnd;
}

void CameraController::ExitFocus() {
  FadeUnlockMarker(1);
  if (cameraMode == CameraMode::focus) flight.Kill();
  StopGliding();
  normalCam->SetEnabled(true);
  focusCam->SetEnabled(false);
  cameraMode = CameraMode::normal;
  StartRoutine(lock, LockWhileLeavingFocus());
}

Routine CameraController::LockWhileLeavingFocus() {
  IsTweening = true;
  co_await Seconds(tweenDuration);
  IsTweening = false;
  SetTouchOrigin();
}

void CameraController::SetFocusOffset(ScreenOffsetY offset) {
  focusCam->screenY = ScreenHeightOf(offset);
  currentScreeOffsetY = offset;
}

RoutineHandle CameraController::EnterEvent(Routine sequence, BlendStyle blendStyle) {
  SetDefaultBlend(blendStyle);
  cameraMode = CameraMode::eventCam;
  StopGliding();
  ShowCamera(cameraMode);
  return StartRoutine(std::move(sequence));
}

void CameraController::ExitEvent(CameraMode to) {
  ShowCamera(to);
  eventCam->transform().KillTweens();
  Tweens::Kill(eventCam.get());
  eventCam->lookAt = nullptr;
  eventCam->fieldOfView = EventFieldOfView;
  cameraMode = to;
}

void CameraController::ShowCamera(CameraMode mode) {
  normalCam->SetEnabled(mode == CameraMode::normal);
  focusCam->SetEnabled(mode == CameraMode::focus);
  eventCam->SetEnabled(mode == CameraMode::eventCam);
}

void CameraController::MoveTo(Ref<SceneObject> target, float targetDistance) {
  if (!target) {
    Log::Warning("target");
    const Ref<Cat> anyCat = FindOfType<Cat>();
    if (!anyCat) return;
    target = &anyCat->object();
  }
  const auto approach = [&](const VirtualCamera& camera, float usual, Vec3 aim) {
    const Vec3 back = camera.transform().forward() * (targetDistance < 0 ? usual : targetDistance);
    return camera.transform().MoveTo(aim - back, moveDuration);
  };
  if (cameraMode == CameraMode::normal) {
    Fly(approach(*normalCam, distanceNormalDefault, InlandOf(target->position())));
  } else if (cameraMode == CameraMode::focus) {
    approach(
        *focusCam,
        currentScreeOffsetY == Offset::cat ? defaultFocusCamZoomDist_cat : defaultFocusCamZoomDist_facility,
        target->position());
  } else {
    Log::Warning("not supported camera mode!!!");
  }
}

// A target by the shore is shown with the island around it rather than half the screen of sea, and one
// out at sea still in sight.
Vec3 CameraController::InlandOf(Vec3 point) const {
  if (!panLimitCollider_inbound) return point;
  const Vec3 atSea = Flattened(point);
  Vec3 inland = Flattened(panLimitCollider_inbound.ClosestPoint(atSea) - atSea);
  const float length = glm::length(inland);
  if (length > LongestInlandShift) inland *= LongestInlandShift / length;
  return point + inland;
}

void CameraController::MoveToDecoPos(Vec3 camPos, const Action<>& onStart, const Action<>& onComplete) {
  Fly(MoveNormalCam(camPos, moveDuration).OnStart(onStart), onComplete);
}

Tween CameraController::MoveNormalCam(Vec3 position, float seconds) {
  StopGliding();
  return normalCam->transform().MoveTo(position, seconds);
}

// Locks the camera for the length of a move. It takes over from a lock that would end sooner.
void CameraController::Fly(Tween tween, const Action<>& onComplete) {
  lock.Stop();
  flight.Kill();
  StopGliding();
  IsTweening = true;
  flight = tween.OnComplete({this, [this, onComplete] {
                               IsTweening = false;
                               onComplete();
                             }});
}

void CameraController::SetNormalCamDefaultPosition() {
  StopGliding();
  normalCam->transform().SetPosition(defaultPosition);
  normalCam->transform().SetRotation(defaultRotation);
}

Vec3 CameraController::FocusPoint() const { return focusCam->lookAt ? focusCam->lookAt->position() : pivot; }

void CameraController::PlaceOnOrbit() {
  pivot = FocusPoint();
  focusCam->transform().SetPosition(OrbitPoint());
}

float CameraController::ConvertAngle(float angle) {
  if (angle < -360) return angle + 360;
  return angle > 360 ? angle - 360 : angle;
}

float CameraController::ClampAngle(float angle) { return std::clamp(ConvertAngle(angle), minX, maxX); }

float CameraController::ConvertAngleToMinus(float angle) { return angle > 180 ? angle - 360 : angle; }

}  // namespace pt
