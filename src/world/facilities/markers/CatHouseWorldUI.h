#pragma once

// The number of residents, on the cat house's signboard.

#include "platform/ui/Text.h"

namespace pt {

class CatHouseWorldUI : public Component {
 public:
  void Init() { UpdateCatNum(); }
  // `minusOne` leaves out a new resident who is still on the way in.
  void UpdateCatNum(bool minusOne = false);
  void InviteSignEvent();

 protected:
  void OnLateUpdate() override;

 private:
  Bound<Widget> label{this, "catCountLabel"};
  Bound<Text> catNum{this, "catNumText"};
  Tween hop;
};

}  // namespace pt
