#pragma once

// A picture, an amount and a grade, which a product's cell fills in.

#include <string_view>

#include "foundation/catalogue/Grade.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class RewardItem : public Component {
 public:
  void SetRewardThumbnail(std::string_view imageKey);
  void SetAmountText(std::string_view text) { amountText->SetText(text); }
  void SetGradeThumbnail(Grade gradeKey);

 private:
  Bound<Image> rewardThumbnail{this, "rewardThumbnail"};
  Bound<Text> amountText{this, "amountText"};
  Bound<Image> gradeThumbnail{this, "gradeThumbnail"};
};

}  // namespace pt
