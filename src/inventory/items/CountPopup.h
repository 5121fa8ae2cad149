#pragma once

// A question about how many: buttons step the amount by one and by ten, and it stays between 1 and `max`,
// and at 1 even when nothing more may be had, so that the screen's own limit check can say so. Its layout
// names the four buttons and the amount's text.

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CountPopup : public ConfirmPopup {
 public:
  static constexpr int DefaultMax = 99;

  void AddAmount(int value);
  int Amount() const { return amount; }
  int Max() const { return max; }

 protected:
  void OnCreate() override;
  // The amount, and whatever a screen shows with it.
  virtual void UpdateAmountText() = 0;

  Bound<Button> minus1Button{this, "minus1Button"};
  Bound<Button> minus10Button{this, "minus10Button"};
  Bound<Button> plus1Button{this, "plus1Button"};
  Bound<Button> plus10Button{this, "plus10Button"};
  Bound<Text> amountText{this, "amountText"};
  int amount = 1;
  int max = DefaultMax;
};

}  // namespace pt
