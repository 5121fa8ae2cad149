#pragma once

// Offers the second helping of the offline gold to a player who passed it up.

#include "online/ads/AdConfirmPopup.h"

namespace pt {

class GetAdditionalOfflineRewardPopup : public AdConfirmPopup {
 public:
  void SetIncomeText(std::string_view text);

 private:
  Bound<Text> incomeText{this, "incomeText"};
};

}  // namespace pt
