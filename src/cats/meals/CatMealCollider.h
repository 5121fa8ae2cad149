#pragma once

// The tap target of the meal bowl: it feeds the cats when a meal is due, and otherwise tells how long is
// left.

#include "world/input/InputBehaviour.h"

namespace pt {

class CatMealCollider : public InputBehaviour {
 public:
  static constexpr int Priority = 55;

  void OnClick();

 protected:
  void OnStart() override;
};

}  // namespace pt
