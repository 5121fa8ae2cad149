#pragma once

// A decoration with one seat, which a passing cat may take. It sits on a child of the decoration's root.

#include <string>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "platform/scene/Component.h"

namespace pt {

class Animator;
class CatAI;

class ActionDecoItem : public Component {
 public:
  // What the seated cat plays.
  CatAnimState ActivityAnim = CatAnimState::actionDummy;

  RECORD_FIELDS(ActivityAnim)

  // Empty for a decoration that doesn't move.
  Ref<Animator> actionDecoAnimator;
  Bound<SceneObject> enterTransform{this, "enterTransform", Need::Optional};
  Bound<SceneObject> exitTransform{this, "exitTransform", Need::Optional};
  // Seats for an audience.
  std::vector<Ref<SceneObject>> eventPoints;
  // The cat holds the seat from the moment it sets off.
  Ref<CatAI> usingCatAI;
  // The name of the decoration's root, "(Clone)" and all.
  std::string actionDecoName;

  bool CanTakeSeat() const;
  // Empty when the seat is not to be had.
  Ref<SceneObject> TakeSeat(Ref<CatAI> cat);
  void ReturnSeat();
  // The player has picked the decoration up.
  virtual void StartDecoModify();

 protected:
  void OnCreate() override;
  // Startles the cat that holds the seat, if any, into running off.
  void SendCatAway();

 private:
  Bound<SceneObject> availableSeat{this, "availableSeat", Need::Optional};
};

}  // namespace pt
