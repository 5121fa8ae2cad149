#pragma once

#include <optional>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "platform/base/Action.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Tween.h"
#include "world/camera/SightLine.h"

namespace pt {

class Cat;
class CameraEvent;
class Collider;
struct Touch;

// The island's camera. It leads with one of three virtual cameras: the top view that the player pans and
// zooms, an orbit around a focused object, and the one that CameraEvent's sequences move.
class CameraController : public Singleton<CameraController> {
 public:
  enum class CameraMode { normal, focus, eventCam };
  // How high on the screen the focused object sits, to clear the screen that is open under it.
  enum class ScreenOffsetY { none = -1, facility, cat, interaction, screenshot, airplane };
  enum class FocusCameraRotation { none, left, leftUp, right, up, objectFront, atelier };

  static constexpr float defaultFocusCamZoomDist_catInteraction = 5;
  static constexpr float defaultFocusCamZoomDist_catInteraction_giant = 15;
  static constexpr float defaultFocusCamZoomDist_churuAction = 7;
  static constexpr float defaultFocusCamZoomDist_cat = 13;
  static constexpr float defaultFocusCamZoomDist_cat_giant = 25;
  static constexpr float defaultFocusCamZoomDist_facility = 32;
  static constexpr float distanceNormalDefault = 60;
  static constexpr float distanceNormalMin = 20;
  static constexpr float distanceNormalMax = 200;
  static constexpr float distanceFocusMin = 10;
  static constexpr float distanceFocusMax = 50;
  // The limits of the orbit's pitch.
  static constexpr float minX = -30;
  static constexpr float maxX = 70;
  // The seconds that a change of focus locks the camera, and that a flight takes.
  static constexpr float tweenDuration = 1;
  static constexpr float moveDuration = 1;

  Bound<Camera> mainCamera{this, ""};
  Ref<VirtualCamera> normalCam;
  Ref<VirtualCamera> focusCam;
  Ref<VirtualCamera> eventCam;

  CameraMode cameraMode = CameraMode::normal;
  Ref<SceneObject> cameraTarget;
  // While set, the controller takes no input and leaves its cameras alone.
  bool IsTweening = false;
  // While set, a sequence owns the screen and taps on the world are ignored.
  bool onEventSequence = false;
  ScreenOffsetY currentScreeOffsetY = ScreenOffsetY::none;
  // A cat that a lesson points at in the top view. What stands between it and the camera is drawn
  // see-through, as for a focused cat, so that the player sees what to tap.
  Ref<Cat> catPointedAt;
  // A visitor that a sequence shows coming ashore. What stands before it is drawn see-through too, from the
  // boat to the end of the sequence; the first visitor, which waits on the pier to be greeted, until a
  // close-up.
  Ref<Cat> visitor;
  // The base screen offset that the screen asking for a focus gives it: 0.2 for a cat picked from a list, 0.5
  // for the cat house opened from an invitation's shortcut.
  float uiOffsetBase = 0.5f;
  // From the ground in the top view; the orbit's radius in focus.
  float distance = 30;

  // The orbit's usual yaw and pitch.
  Vec2 defaultFocusCamRotXY{32, 22};
  RECORD_FIELDS(defaultFocusCamRotXY)

  static Ref<CameraEvent> CamEvent();

  // Call once the island's pan limits are in the scene.
  void Init();

  // Focus. The name, such as a facility's key, chooses the side that the target is seen from.
  void SetFocusTarget(Ref<SceneObject> target, std::string_view targetName = {});
  void UpdateFocusTarget(Ref<SceneObject> target);
  void EnterFocus(FocusCameraRotation rotation, BlendStyle blendStyle);
  void SetDefaultFocusCamera(FocusCameraRotation rotation);
  void ChangeFocusTarget(Ref<SceneObject> target, bool tween);
  // Swings round to the target's front. Start it or await it.
  Routine RotateFocusTarget(float newDistance, bool isTweenOnEnd);
  void ExitFocus();
  void SetFocusOffset(ScreenOffsetY offset);

  // Runs one of CameraEvent's sequences on the event camera.
  RoutineHandle EnterEvent(Routine sequence, BlendStyle blendStyle);
  void ExitEvent(CameraMode to);
  void SetDefaultBlend(BlendStyle blendStyle) { rig->defaultBlend = blendStyle; }
  // Makes that camera lead, whatever `cameraMode` says.
  void ShowCamera(CameraMode mode);

  // Flights. A negative distance means the usual one.
  void MoveTo(Ref<SceneObject> target, float targetDistance = -1);
  void MoveToDecoPos(Vec3 camPos, const Action<>& onStart = {}, const Action<>& onComplete = {});
  Tween MoveNormalCam(Vec3 position, float seconds);
  void SetNormalCamDefaultPosition();
  // Slides the top view over the ground, no further than where a view comes to rest (the inner pan limit).
  void PanAlong(Vec3 step);

  // Along the ground, the way from a cat to where a view of its face stands; none for what is not a cat.
  static std::optional<Vec3> FaceSideOf(const SceneObject& target);

  static float ConvertAngle(float angle);
  static float ClampAngle(float angle);
  static float ConvertAngleToMinus(float angle);

  // At sea level, under the pointer.
  Vec3 GetGroundWorldPosition() const;
  // On the layer "Ground".
  Vec3 GetGroundWorldPosition(Vec2 screenPoint) const;
  void SetTouchOrigin();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // A place on the orbit, in degrees and units.
  struct Orbit {
    float yaw = 0;
    float pitch = 0;
    float radius = 0;

    static Orbit Of(Vec3 offset);
    Vec3 offset() const { return FromEuler({pitch, yaw, 0}) * Vec3(0, 0, -radius); }
  };

  Routine LockWhileEnteringFocus();
  Routine LockWhileLeavingFocus();
  Vec3 FocusPoint() const;
  Vec3 OrbitPoint() const { return FocusPoint() + Orbit{rot_X, rot_Y, distance}.offset(); }
  void PlaceOnOrbit();
  void Fly(Tween tween, const Action<>& onComplete = {});
  void StopGliding();

  // The player's gestures, in CameraGestures.cpp.
  void ReadGesture();
  void ReadOneFinger(const Touch& touch);
  void ReadPinch(const Touch& first, const Touch& second);
  void TestDoubleTap(Vec2 position);
  float ZoomStep(float input) const;
  void UpdateZoom();
  void UpdatePan();
  void UpdateFocus();
  void FollowGaze();
  // Turns the close-up to the view of the face that `FaceView` gives.
  void FrameFace(float faceYaw);
  // The yaw and the pitch of a close-up that shows the cat's face, from that of the face itself.
  Vec2 FaceView(float faceYaw) const;
  static bool LandHides(Vec3 eye, const Cat& cat, bool whole);
  void KeepCatInSight();
  void LookRoundForPhoto(const Cat& cat, Vec3 face, float faceRadius, const std::vector<Vec3>& body);
  std::vector<Vec3> RightBeforeLens() const;
  std::vector<Vec3> Foreground() const;
  void KeepOrbitAboveGround();
  Vec3 InlandOf(Vec3 point) const;
  void EaseAlongOrbit();

  // Each island reached brings its own box, so the view keeps to the land and the water between.
  struct PanLimit {
    std::vector<Ref<Collider>> boxes;
    explicit operator bool() const { return !boxes.empty(); }
    Vec3 ClosestPoint(Vec3 point) const;
  };

  Bound<CameraRig> rig{this, ""};
  PanLimit panLimitCollider_outbound;
  PanLimit panLimitCollider_inbound;
  Vec3 defaultPosition{0};
  Quat defaultRotation{1, 0, 0, 0};
  RoutineHandle lock;
  Tween flight;
  SightLine sightLine;

  // The ground point that the dragging finger holds.
  std::optional<Vec3> touchOrigin;
  // How far that point has slipped from the finger.
  Vec3 deltaPan{0};
  // The speeds that carry on after a gesture, each for a sixtieth of a second.
  Vec3 glide{0};
  Vec2 spin{0};
  float deltaZoom = 0;
  // The orbit's yaw and pitch, and its centre, which trails the target so that a cat's gait doesn't shake the
  // view.
  float rot_X = 0;
  float rot_Y = 0;
  Vec3 pivot{0};

  bool isPanning = false;
  bool isRotating = false;
  // The close-up of a cat keeps to the side its face is turned to.
  bool followsGaze = false;
  // Whether this close-up comes round after the cat's face, and when the player last turned it.
  bool mayFollowGaze = false;
  double turnedAt = 0;
  // The yaw of the face that the close-up was last turned to, and the yaw of the view it was given; and when
  // the view was last looked along for land before the face.
  struct Framing {
    float faceYaw = 0;
    float yaw = 0;
  };
  std::optional<Framing> framing;
  double landLookedAt = 0;
  double photoLookedAt = 0;
  bool isZooming = false;
  bool pressedOnUI = false;
  double pinchStartTime = 0;
  Vec2 lastTouchPosition{0};
  std::optional<double> lastTouchTimeStamp;
};

}  // namespace pt
