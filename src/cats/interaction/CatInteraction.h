#pragma once

// How a cat answers the player while its screen is open. A first touch makes it sit up; a second is either
// accepted, and the player rubs until the gauge is full, or refused, and the fourth refusal ends in a sulk.
// It also admires its costumes, strikes poses and eats treats.

#include "foundation/catalogue/CatAnimState.h"
#include "platform/scene/Component.h"

namespace pt {

class Cat;
class CatAI;
class CatAnimator;
class CatInfoPopup;
class RubSpot;
struct RubPoint;

NAMED_ENUM(InteractionState, none, start, rub, refuse, sulkCoolTime, costume, pose);
NAMED_ENUM(ChuruState, none, churu_eating, churu_waiting);

class CatInteraction : public Component {
 public:
  static constexpr float rubCoolTime = 180;
  static constexpr float sulkCoolTime = 300;

  InteractionState interActionState = InteractionState::none;
  ChuruState churuState = ChuruState::none;
  bool isRubCoolTime = false;
  // What is left of the wait after a rub, a refusal or a sulk.
  float remainCoolTime = 0;

  void Init(CatAI& catAI);

  // A touch on the cat.
  void TryInteraction();
  void StartCostumeInteraction();
  void StartPoseInteraction(CatAnimState pose);
  // For each treat that is fed.
  void TryGiveChuruAction();
  // For when the cat's screen or its wardrobe closes.
  void OnCancelInteraction();

 private:
  void BeginInteraction();
  void DecideRub();
  bool IsRubAccepted() const;
  // Has the cat sit still for the sequence, in place of whatever it was doing.
  void Perform(Routine sequence);
  void HoldCat();
  // The cat thinks for itself again, after that sequence if there is one.
  void ReleaseCat(Routine parting = {});
  void OnCatTakenAway();
  void Abandon();

  Routine Interaction_Start();
  Routine Interaction_Rub();
  Routine Stroke(RubPoint point);
  void MakeGift(Vec3 rubPoint);
  void EndRub();
  Routine Interaction_Refuse();
  Routine Interaction_Sulk();
  Routine RunAway();
  Routine Flee();
  Routine Interaction_Costume();
  Routine Interaction_pose(CatAnimState pose);
  Routine Churu_eating();
  Routine CheckTime(float seconds, bool forgives = false);

  Routine Play(CatAnimState state);
  // The cat's screen, if it is open on this cat.
  Ref<CatInfoPopup> Screen() const;
  void ShowMessage(const char* key) const;
  bool HasFocus() const;
  void InteractionUIAndCamera(bool interacting) const;
  void TurnCamera(float distance, float giantDistance, bool keepLocked = false);
  void TurnCameraClose(bool keepLocked = false);
  void TurnCameraBack();

  Ref<CatAI> ai;
  Ref<Cat> cat;
  Ref<CatAnimator> animator;
  Ref<RubSpot> rubSpot;
  // The cat does one thing at a time for the player. A treat is finished even if the screen closes.
  RoutineHandle performance;
  RoutineHandle meal;
  RoutineHandle timerRoutine;
  double lastTouchedTime = -1;
  int interaction_refuse_num = 0;
  RoutineHandle cameraTurn;
  // Whether the think loop was stopped from here.
  bool isHoldingCat = false;
};

}  // namespace pt
