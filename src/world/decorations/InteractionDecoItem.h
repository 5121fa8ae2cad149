#pragma once

// A decoration with a show that cats take part in.
// TODO(world/decorations): the show.

#include "world/decorations/ActionDecoItem.h"

namespace pt {

class Animator;

class InteractionDecoItem : public ActionDecoItem {
 public:
  Ref<Animator> actionDecoAnimator;
  Ref<SceneObject> exitTransform;

  void EndEvent_HideWaitIcon() {}
  void StartAnimation() {}
};

}  // namespace pt
