/*
 * Sends the four step buttons through one clamped change of the amount, then has the screen redraw
 * it.
 */
#include "inventory/items/CountPopup.h"

#include <algorithm>

namespace pt {

void CountPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  minus1Button->onClick.Add(this, [this] { AddAmount(-1); });
  minus10Button->onClick.Add(this, [this] { AddAmount(-10); });
  plus1Button->onClick.Add(this, [this] { AddAmount(1); });
  plus10Button->onClick.Add(this, [this] { AddAmount(10); });
}

void CountPopup::AddAmount(int value) {
  // The lower bound is applied last, so it wins when max is 0. With max 99, 95 plus 10 gives 99.
  amount = std::max(1, std::min(amount + value, max));
  UpdateAmountText();
}

}  // namespace pt
