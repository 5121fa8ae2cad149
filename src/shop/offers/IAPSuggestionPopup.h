#pragma once

// A timed offer on its own: what it holds, what it does for the island, and how long it still runs.

#include <memory>
#include <string>

#include "ui/popups/ConfirmPopup.h"

namespace pt {

class IAPSuggestionDetailItem;
struct ShopProductData;
struct SuggestionShopData;

class IAPSuggestionPopup : public ConfirmPopup {
 public:
  void Show(const std::string& shopItemID);

 protected:
  void OnUpdate() override;

 private:
  void OnBuyButtonClick(const std::string& shopItemID);
  static void BuySuggestionProduct(const std::string& shopItemID);
  void UpdateLeftTime();
  void OnClose();

  Bound<SceneObject> leftTimeRoot{this, "leftTimeRoot"};
  Bound<Text> leftTimeText{this, "leftTimeText"};
  Bound<Text> beforePriceText{this, "beforePriceText"};
  Bound<Text> priceText{this, "priceText"};
  Bound<Button> buyButton{this, "buyButton"};
  Bound<IAPSuggestionDetailItem> iapSuggestionDetailItem{this, "iapSuggestionDetailItem"};
  Bound<IAPSuggestionDetailItem> iapSuggestionDetailItem_CatBooster{this,
                                                                    "iapSuggestionDetailItem_CatBooster"};
  float leftUpdateTime = 1;
  std::shared_ptr<ShopProductData> productData;
  std::shared_ptr<SuggestionShopData> suggestionData;
};

}  // namespace pt
