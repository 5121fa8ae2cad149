#pragma once

// The cells of a timed offer: the shop's and the unlock screen's row, and the offer screen's larger one that
// also tells what the offer does for the island.

#include <memory>

#include "shop/screens/ShopProductItem.h"

namespace pt {

struct SuggestionShopData;

class IAPSuggestionItem : public ShopPackageItem {
 protected:
  void OnCreate() override;
  void OnInit() override;
};

class IAPSuggestionDetailItem : public IAPSuggestionItem {
 protected:
  void OnInit() override;

 private:
  void ShowDetailRewards(const SuggestionShopData& suggestionData);
  // The earning bonus of the cat that loves the offer's item.
  static float GetCatBonus(const RewardBoxData& reward);
  float GetCostumeBonus(const RewardBoxData& reward);

  Bound<Text> productNameText{this, "productNameText", Need::Optional};
  Bound<Image> gradeIcon{this, "gradeIcon", Need::Optional};
  Bound<Text> rewardEffectText1{this, "rewardEffectText1"};
  Bound<Text> rewardEffectText2{this, "rewardEffectText2"};
};

}  // namespace pt
