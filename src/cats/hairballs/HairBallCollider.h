#pragma once

// A hairball's tap target: much bigger than the ball, and ahead of anything else under the finger.

#include "world/input/InputBehaviour.h"

namespace pt {

class HairBall;

class HairBallCollider : public InputBehaviour {
 public:
  static constexpr int Priority = 100;
  static constexpr float colliderRadius = 1.5f;

  void Init(HairBall& hairball);
};

}  // namespace pt
