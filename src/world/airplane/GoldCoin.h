#pragma once

#include "platform/base/Action.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/Component.h"

namespace pt {

class Rigidbody;

// A coin from the airplane. It falls, lies for a moment, and turns into gold that flies to the counter.
class GoldCoin : public Component {
 public:
  // Whether a coin of this drop has landed: only the first one rings.
  static inline ProcessState<bool> onFloor;

  void Init(double gold, float destroyTime, Vec3 startRandomSpeed, const Action<>& pay);

 private:
  void Ring();

  Bound<Rigidbody> rb{this, ""};
};

}  // namespace pt
