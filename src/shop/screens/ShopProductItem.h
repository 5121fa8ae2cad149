#pragma once

// The cells of the shop's product lists: a plain product, a lucky box with its free draw, a package with what
// it holds, and a gem product with its badges. Each draws one product row and reports its press to the list.

#include <memory>
#include <string>

#include "foundation/catalogue/Grade.h"
#include "foundation/catalogue/ShopProductData.h"
#include "platform/base/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"
#include "ui/lists/ListUI.h"

namespace pt {

class CooldownTimer;
class RewardBoxData;

class ShopProductItem : public ListItemRenderer<std::shared_ptr<ShopProductData>> {
 public:
  void SetButtonInteractable(bool enabled);
  // A list's cell goes by its product; a cell that a screen holds by name keeps its name.
  void KeepName() { nameByProduct = false; }
  const std::shared_ptr<RewardBoxData>& reward() const { return rewardData; }

 protected:
  void OnCreate() override;
  void OnInit() override;
  // The part that every kind shares. False when the product has nothing to give.
  bool InitShopProductItem();

  Bound<Text> productTitleText{this, "productTitleText", Need::Optional};
  Bound<Image> productThumbnail{this, "productThumbnail"};
  Bound<Image> priceImage{this, "costIcon", Need::Optional};
  Bound<Text> priceText{this, "costText", Need::Optional};
  Bound<Button> button{this, "button"};
  std::shared_ptr<RewardBoxData> rewardData;

 private:
  bool nameByProduct = true;
};

// A lucky box. The free box offers its draw once an hour; the others open their own screens.
class ShopLuckyBoxItem : public ShopProductItem {
 public:
  void UpdateUI() override { Refresh(); }
  virtual void Refresh();
  void Highlight(bool enabled) { highlight.SetActive(enabled); }

 protected:
  void OnInit() override;

 private:
  void OfferFreeDraw();
  void ShowCooldown();
  void DrawForFree();

  Bound<SceneObject> cooldown{this, "cooldown"};
  Bound<CooldownTimer> cooldownTimer{this, "cooldownTimer"};
  Bound<SceneObject> freeGachaSceneObject{this, "freeGachaSceneObject"};
  Bound<Text> freeGachaText{this, "freeGachaText"};
  Bound<SceneObject> highlight{this, "highlight"};
  Bound<Text> descText{this, "descText", Need::Optional};
  Bound<SceneObject> priceRow{this, "priceRow"};
};

// A package or a costume set, with a row of what it holds. A sale that ends shows its time left.
class ShopPackageItem : public ShopProductItem {
 public:
  // The icon of a reward key.
  static std::string GetImageKey(const std::string& key);
  // What a costume part of a grade adds to the earning bonus of a package; the rarest adds nothing here.
  static float CostumeBonusShare(Grade grade);
  // The description of a timed offer, naming what it holds.
  static std::string GetSuggestionItemDesc(const std::string& shopItemID);
  // The daily gift says when it has been collected today.
  void UpdateUI() override;
  // Keeps the end as the product's cooldown and counts down to it; the cell hides when it runs out.
  void SetCooldown(DateTime expireDate);

 protected:
  void OnInit() override;

  Bound<Text> descText{this, "descText", Need::Optional};
  Bound<Text> catname{this, "catname", Need::Optional};
  Bound<SceneObject> rewardRow{this, "rewardRow", Need::Optional};
  Bound<SceneObject> valueBadge{this, "valueBadge", Need::Optional};
  Bound<Text> valueText{this, "valueText", Need::Optional};
  Bound<SceneObject> discountBadge{this, "discountBadge", Need::Optional};
  Bound<SceneObject> limitedTimeBanner{this, "limitedTimeBanner", Need::Optional};
  Bound<CooldownTimer> eventTimer{this, "eventTimer", Need::Optional};
  // Whether the cell lists what the product holds.
  bool showRewards = true;

 private:
  void ShowRewardRow();
  void ShowEventBanner();
};

// Gems, with a badge on the favourite and on the best value.
class GemItem : public ShopProductItem {
 protected:
  void OnInit() override;

 private:
  Bound<SceneObject> hitBadge{this, "hitBadge"};
  Bound<SceneObject> bestBadge{this, "bestBadge"};
};

using ShopProductList = ListUI<ShopProductItem>;

}  // namespace pt
