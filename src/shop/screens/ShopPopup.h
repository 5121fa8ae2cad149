#pragma once

// The shop: one page of everything on sale, from the daily gift and the lucky boxes to gold and gems. A press
// on a product goes to its own screen, to the gem confirmation, or straight to the grant.

#include <memory>

#include "shop/offers/IAPSuggestionItem.h"
#include "shop/screens/ShopEventItems.h"
#include "shop/screens/ShopProductItem.h"
#include "ui/popups/Popup.h"

namespace pt {

class ScrollView;
class ShopLuckyBoxItem;

class ShopPopup : public Popup {
 public:
  // The lesson waits for this before it points at a lucky box.
  bool IsInitialized() const { return initialized; }

  void ShowUI(bool visible);
  void SnapToLuckyBox();
  // In the lesson a press reaches only the item lucky box.
  void SetTutorialMode(bool enabled);
  void RefreshLuckyBoxUI() { luckyBoxProductList->UpdateList(); }
  void RefreshDailyRewardUI();
  // The season block; after a pack of season points too.
  void UpdateSeasonEventUI();
  // After a grant: drops a product that has reached its limit.
  void TryRemoveLimitedProduct(const ShopProductData& data);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Init();
  // Two presents of the shop, each taken once: five giant candies, and cats that come to a double tap.
  void UpdateGetFreeGiantCandyButton();
  void UpdateCollectCatButton();
  void SetClickActions(bool tutorial);
  void OnClickShopProduct(Ref<ShopProductItem> item);
  void DoClickShopProduct(Ref<ShopProductItem> item);
  void OnClickShopProductTutorial(Ref<ShopProductItem> item);
  void BuyWithAd(const std::shared_ptr<ShopProductData>& product);
  void ShowPackages();
  // The first running timed offer, in the look of its kind.
  void ShowSuggestion(bool init);
  void OnClickSuggestionItem(Ref<IAPSuggestionItem> item);
  // The item box while a cat is featured, in a cell of its own.
  void UpdateRateUpCatLuckyBoxItem();
  void UpdateRateUpCatBanner();
  void UpdateGemBonusUI();
  // The workshop's materials, while the player may still take them.
  void UpdateDecoShopUI();
  // This week's costume sets, while the rotation is switched on.
  void ShowCostumeRotation();
  void UpdateDailyGachaHighlight();
  Routine ScrollToLuckyBoxes();

  Bound<Button> getFreeGiantCandyButton{this, "getFreeGiantCandyButton"};
  Bound<Button> buyCollectCatFeatureButton{this, "buyCollectCatFeatureButton"};
  Bound<RateUpEventItem> rateUpEventBannerItem{this, "rateUpEventBannerItem"};
  Bound<ShopProductList> dailyRewardProductList{this, "dailyRewardProductList"};
  Bound<SceneObject> suggestionPackageGroup{this, "suggestionPackageGroup"};
  Bound<IAPSuggestionItem> suggestionProducItem{this, "suggestionProducItem"};
  Bound<IAPSuggestionItem> suggestionProducItem_CatBooster{this, "suggestionProducItem_CatBooster"};
  Bound<SceneObject> specialPackageGroup{this, "specialPackageGroup"};
  Bound<ShopProductList> packageProductList{this, "packageProductList"};
  Bound<ShopProductList> costumeProductList{this, "costumeProductList"};
  Bound<SceneObject> cotumeRotationPackageGroup{this, "cotumeRotationPackageGroup"};
  Bound<Text> costumeRotationDateText{this, "costumeRotationDateText"};
  Bound<ShopProductList> costumeRotationProductList{this, "costumeRotationProductList"};
  Bound<SceneObject> shopRandomBoxGroup{this, "shopRandomBoxGroup"};
  Bound<ShopProductList> luckyBoxProductList{this, "luckyBoxProductList"};
  Bound<Button> rateUpLuckyBoxItem{this, "rateUpLuckyBoxItem"};
  Bound<Image> rateUpCatImage{this, "rateUpCatImage"};
  Bound<Text> rateUpText{this, "rateUpText"};
  Bound<Button> rateUpButton{this, "rateUpButton"};
  Bound<Text> rateUpPriceText{this, "rateUpPriceText"};
  Bound<ShopProductList> adTicketProductList{this, "adTicketProductList"};
  Bound<ShopProductList> goldProductList{this, "goldProductList"};
  Bound<SceneObject> gemGroup{this, "gemGroup"};
  Bound<ShopProductList> gemProductList{this, "gemProductList"};
  Bound<SceneObject> eventGemGroup{this, "eventGemGroup"};
  Bound<GemEventItem> gemEventItem{this, "gemEventItem"};
  Bound<ShopProductList> eventGemProductList{this, "eventGemProductList"};
  Bound<SceneObject> decoPackageRow{this, "decoPackageRow"};
  Bound<Button> buyDecoPackageButton{this, "buyDecoPackageButton"};
  Bound<Text> buyDecoPackagePriceText{this, "buyDecoPackagePriceText"};
  Bound<ScrollView> shopPopupScrollRect{this, "shopPopupScrollRect"};

  bool initialized = false;
};

}  // namespace pt
