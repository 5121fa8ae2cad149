#pragma once

// Explains what a costume part adds to its cat's gold bonus, by the part's grade.

#include "ui/popups/Popup.h"

namespace pt {

class CostumeBonusInfoPopup : public Popup {
 protected:
  void OnShow() override;

 private:
  Bound<Text> costumeBonusLimitText{this, "costumeBonusLimitText"};
  Bound<Text> normalBonusText{this, "normalBonusText"};
  Bound<Text> rareBonusText{this, "rareBonusText"};
  Bound<Text> specialBonusText{this, "specialBonusText"};
  Bound<Text> superSpecialBonusText{this, "superSpecialBonusText"};
};

}  // namespace pt
