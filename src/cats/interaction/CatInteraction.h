#pragma once

// How a cat answers the player's touch.
// TODO(cats/interaction): rubbing, refusing, poses and treats.

#include "platform/scene/Component.h"

namespace pt {

class CatAI;

enum class InteractionState { none, start, rub, refuse, sulkCoolTime, costume, pose };

class CatInteraction : public Component {
 public:
  InteractionState interActionState = InteractionState::none;
  bool isRubCoolTime = false;

  void Init(CatAI& ai) {}
};

}  // namespace pt
