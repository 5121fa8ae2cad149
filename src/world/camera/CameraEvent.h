#pragma once

#include "world/camera/CameraController.h"

namespace pt {

class PostEffects;

// The camera's scripted sequences, and the fade to black. Start a sequence with CameraController::EnterEvent;
// it hands the camera back by itself.
class CameraEvent : public Component {
 public:
  Bound<PostEffects> setting{this, ""};
  // Runs when an invitation ends, once the tutorial is over.
  Action<> onInviteEnd;

  void Init();

  Routine Fade(Color start, Color end, float duration);
  // Out of black, and into it.
  Routine FadeIn(float duration);
  Routine FadeOut(float duration);

  void SetEventCamBeforeLogoStart();
  Routine LogoStart();

  Routine InviteEventStart();
  Routine InviteEventEnd();
  Routine FirstVisitEvent(Ref<SceneObject> targetCat);
  Routine VisitEvent(Ref<SceneObject> targetCat);
  Routine CatRunaway(Ref<SceneObject> target, float time);

  Routine DecoCraftEvent(float waitTime, Action<> onEnd);
  Routine FacilityMajorUpgrade(Ref<SceneObject> target, float time);
  // The flight over a newly reached island, whose number is 2 to 5.
  Routine EnterIslandEvent(int islandNumber);

  void StartProfileObjectUpgrade();
  void EndProfileObjectUpgrade();
  void MiniGameStart(const Action<>& startGame);
  void MiniGameEnd(const Action<>& endGame);

  // Ends whatever sequence is running and flies the top view to `moveTo`, if there is one.
  void SkipCameraEvent(Ref<SceneObject> moveTo, bool showTopUIOnly, const Action<>& onEnd = {});

 private:
  Ref<VirtualCamera> eventCam() const { return cam->eventCam; }
  void TakePose(const VirtualCamera& other);
  void TakePose(std::string_view marker);
  void HoldCurrentView();
  void Watch(Ref<SceneObject> target);
  Routine TrackVisitor(Ref<SceneObject> cat, float seconds);
  Routine PlayFlight(std::string state, float seconds, float easeInSeconds);
  void SkipDecoCraft(const Action<>& onEnd);

  Bound<CameraController> cam{this, ""};
  Vec3 startCamPosition{0};
  Quat startCamRotation{1, 0, 0, 0};
  // Of two fades at once, the later has the screen.
  int fadeCount = 0;
};

}  // namespace pt
