#pragma once

// The cats' meal.
// TODO(cats/meals): all of it.

#include "foundation/singletons/Singleton.h"

namespace pt {

class CatMealManager : public Singleton<CatMealManager> {
 public:
  Action<> onGiveMeal;
  void ResetRemainTime() {}
  void Init() {}
  void ShowUI() {}
  // Hides the marker and the food.
  void HideUI() {}
};

}  // namespace pt
