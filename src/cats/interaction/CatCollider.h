#pragma once

// A cat's tap target. A tap opens the cat's screen, moves the focus over from whatever had it, or, on the cat
// that is already shown, is a touch.

#include "world/input/InputBehaviour.h"

namespace pt {

class Cat;
class SphereCollider;

class CatCollider : public InputBehaviour {
 public:
  static constexpr int DefaultPriority = 50;
  static constexpr int FocusPriority = 51;

  Ref<Cat> cat;

  // While the island is busy with something else, taps on cats and on their hairballs do nothing. A tap on
  // the cat's own balloon is over the interface, and only the rest applies to it.
  static bool AreTapsBlocked(bool onItsBalloon = false);

  void Init();
  // Lets the shown cat win a tap over those that stand in front of it.
  void SetFocusPriority(bool enabled) { priority = enabled ? FocusPriority : DefaultPriority; }
  void OnClick();
  // A finger that comes down on the cat that sits up for it is a touch already: the player who strokes it
  // at once never lifts the finger for a tap.
  void OnPress();
  // A tap on the balloon over the cat, which counts as a tap on the cat.
  void OnBalloonClick();

 protected:
  void OnUpdate() override;

 private:
  void Respond();
  void OpenCatInfoPopup();
  void TakeFocus();
  void TryInteraction();

  Ref<SphereCollider> sphereCollider;
  float colliderRadius = 0;
};

}  // namespace pt
