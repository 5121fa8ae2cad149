#pragma once

// What the season is: its title and dates, how the track and its repeat reward work, and two packs of season
// points for sale.

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class SeasonEventInfoPopup : public Popup {
 public:
  static constexpr char seasonEventPointSmall[] = "seasoneventpoint_small";
  static constexpr char seasonEventPointLarge[] = "seasoneventpoint_large";

  void Init();
  void InitSeasonImages();
  void RefreshUI();

 protected:
  void OnShow() override { Init(); }

 private:
  // Every picture of the screen with that name.
  std::vector<Ref<Image>> ImagesNamed(std::string_view name) const;

  Bound<Text> titleText{this, "titleText"};
  Bound<Text> contentsText{this, "contentsText"};
  Bound<Button> buySeasonEventPointSmallBtn{this, "buySeasonEventPointSmallBtn"};
  Bound<Button> buySeasonEventPointLargeBtn{this, "buySeasonEventPointLargeBtn"};
  Bound<Text> buySeasonEventPointSmallText{this, "buySeasonEventPointSmallText"};
  Bound<Text> buySeasonEventPointLargeText{this, "buySeasonEventPointLargeText"};
  Bound<Text> buySeasonEventPointSmallPriceText{this, "buySeasonEventPointSmallPriceText"};
  Bound<Text> buySeasonEventPointLargePriceText{this, "buySeasonEventPointLargePriceText"};
  Bound<Image> seasonTitleBanner{this, "seasonTitleBanner"};
};

}  // namespace pt
