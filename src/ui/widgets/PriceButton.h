#pragma once

// A button face that shows a price, or that there is none.

#include <string_view>

#include "foundation/catalogue/PriceData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class PriceButton : public Component {
 public:
  Bound<Image> icon{this, "costIcon"};
  Bound<Text> priceText{this, "costText"};

  void UpdatePrice(const PriceData& data);
  void SetText(std::string_view text) { priceText->SetText(text); }
  void ShowIcon(bool visible) { icon.SetActive(visible); }
  void ShowText(bool visible) { priceText.SetActive(visible); }
};

}  // namespace pt
