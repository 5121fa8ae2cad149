#pragma once

// The number of residents, on the cat house's signboard.

#include "platform/ui/Text.h"

namespace pt {

class CatHouseWorldUI : public Component {
 public:
  void Init();
  // `minusOne` leaves out a new resident who is still on the way in.
  void UpdateCatNum(bool minusOne = false);
  void InviteSignEvent();

 private:
  Ref<Text> catNum;
  Ref<SceneObject> parent;
  Vec3 originalScale{1};
};

}  // namespace pt
