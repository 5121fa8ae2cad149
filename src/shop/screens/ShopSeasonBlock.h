#pragma once

// The shop's season block: two packs of season points, shown while a season runs, in the season's colours.

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class ShopSeasonBlock : public Component {
 public:
  // The title and the season's pictures.
  void InitSeasonEventUI();
  // Whether it shows, and the two packs.
  void UpdateSeasonEventUI();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetImages(std::string_view name, const std::string& spriteKey);

  Bound<Widget> seasonEventCard{this, "seasonEventCard"};
  Bound<Image> seasonEventIcon{this, "seasonEventIcon"};
  Bound<Text> seasonEventGroupTitleText{this, "seasonEventGroupTitleText"};
  Bound<Text> buySeasonEventPointSmallText{this, "buySeasonEventPointSmallText"};
  Bound<Text> buySeasonEventPointLargeText{this, "buySeasonEventPointLargeText"};
  Bound<Button> seasonPointSmallButton{this, "seasonPointSmallButton"};
  Bound<Text> seasonPointSmallPriceText{this, "seasonPointSmallPriceText"};
  Bound<Button> seasonPointLargeButton{this, "seasonPointLargeButton"};
  Bound<Text> seasonPointLargePriceText{this, "seasonPointLargePriceText"};

  float seasonEventCheckTimer = 0;
};

}  // namespace pt
