#pragma once

// The lucky box screens: a cat shows off the box, and the player draws once, eleven times for the price of
// ten, or once a day at half price. Every draw counts towards the box's mileage, which pays a reward of its
// own.
//
//   LuckyBoxScreen            what every draw button does
//   ShopLuckyBoxPopup         the item box, which also takes free draw tickets and the quest's free draw
//   ShopRateUpLuckyBoxPopup   the item box while a cat is featured, with the ceiling that guarantees its item
//   ShopCostumeBoxPopup       the costume box

#include <memory>
#include <string>
#include <utility>

#include "foundation/catalogue/ShopProductData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quests/events/PTEventInfo.h"
#include "shop/rates/RateInfoPopup.h"
#include "shop/screens/ShopProductPreviewPopup.h"
#include "ui/widgets/TabButton.h"

namespace pt {

class Cat;
class ProgressGauge;
class RandomBoxBuyButton;

// A box screen: the three ways to draw and the box's mileage, over the posing cat.
class LuckyBoxScreen : public ShopProductPreviewPopup {
 protected:
  void OnShow() override;

  virtual void RefreshButtons() = 0;
  virtual void RefreshMileage() = 0;

  // The three buttons of every box.
  void RefreshDailyGachaButton(bool isDailyAvailable, const Action<>& onPress);
  void SetAllGachaButtonsInteractable(bool enabled, bool isDailyAvailable);
  // Checks the server time and then draws; the buttons come back whatever the answer.
  void RunDraw(const Action<>& draw, bool isDailyAvailable);
  void ShowMileage(int mileage, int max, const Action<>& onReward);
  void PayMileage(const Action<>& pay);

  Bound<RandomBoxBuyButton> gachaButton{this, "gachaButton"};
  Bound<RandomBoxBuyButton> gacha11Button{this, "gacha11Button"};
  Bound<RandomBoxBuyButton> dailyGachaButton{this, "dailyGachaButton"};
  Bound<ProgressGauge> mileageGauge{this, "mileageGauge"};
  Bound<SceneObject> mileageDescText{this, "mileageDescText"};
  Bound<Button> mileageRewardButton{this, "mileageRewardButton"};
};

class ShopLuckyBoxPopup : public LuckyBoxScreen {
 public:
  // The lesson points at the one-draw button.
  Ref<RandomBoxBuyButton> GachaButton() const { return gachaButton.ref(); }

 protected:
  void OnCreate() override;
  std::pair<CatAnimState, int> GetCatAnimation() override;
  void SetPreviewCatCostume(Ref<Cat> cat) override;
  void ShowRateInfo() override;
  void RefreshButtons() override;
  void RefreshMileage() override;

  virtual void GetMileageReward();
  virtual void OnDailyGachaButtonClick();
  virtual void OnGachaButtonClick();
  virtual void OnGacha11ButtonClick(bool isGacha11);
  // The featured cat of the draws, or blank.
  virtual std::string RateUpCat() const { return ""; }
  virtual void AfterDraw() {}
  // An analytics event of this screen's draws, such as "luckybox_catitem_paid".
  virtual std::string EventName(const std::string& what) const { return what; }

 private:
  Bound<Text> deliveryCatNameText{this, "deliveryCatNameText"};
};

class ShopRateUpLuckyBoxPopup : public ShopLuckyBoxPopup {
 public:
  // The featured cat's week, or what the box holds.
  enum class ShowMode { Event, Reward };

  std::shared_ptr<EventRateUpCatInfo> info;

  void UpdateGachaCeiling();

 protected:
  void OnShow() override;
  void SetPreviewCatAndCostume() override;
  std::string RateUpCat() const override { return info ? info->id : ""; }
  void AfterDraw() override { UpdateGachaCeiling(); }
  std::string EventName(const std::string& what) const override;

 private:
  bool HaveRateUpCat() const;
  void InitTabs();
  void ShowTabMenu(ShowMode mode);

  Bound<TabButton> eventTab{this, "eventTab"};
  Bound<TabButton> rewardTab{this, "rewardTab"};
  Bound<SceneObject> eventView{this, "eventView"};
  Bound<SceneObject> rewardView{this, "rewardView"};
  Bound<ItemRateInfoList> rewardList{this, "rewardList"};
  Bound<Button> gachaCeilingInfoButton{this, "gachaCeilingInfoButton"};
  Bound<Text> eventDateText{this, "eventDateText"};
  Bound<Text> eventDescText{this, "eventDescText"};
  Bound<Image> catItemImage{this, "catItemImage"};
  Bound<SceneObject> gachaCeilingCheckUI{this, "gachaCeilingCheckUI"};
  Bound<ProgressGauge> gachaCeilingCheckGauge{this, "gachaCeilingCheckGauge"};
  Bound<Image> gachaCeilingCatThumbnail{this, "gachaCeilingCatThumbnail"};
  Bound<Text> gachaCeilingText{this, "gachaCeilingText"};
};

class ShopCostumeBoxPopup : public LuckyBoxScreen {
 protected:
  void OnCreate() override;
  void OnShow() override;
  std::pair<CatAnimState, int> GetCatAnimation() override;
  void SetPreviewCatCostume(Ref<Cat> cat) override;
  void ShowRateInfo() override;
  void RefreshButtons() override;
  void RefreshMileage() override;

 private:
  void GetMileageReward();
  void OnDailyGachaButtonClick();
  void OnGachaButtonClick();
  void OnGacha11ButtonClick();
  // The costume book at the parts that the box's star pays.
  void OpenCostumeBookPopup();

  Bound<Text> setNameText{this, "setNameText"};
  Bound<Button> costumeBookButton{this, "costumeBookButton"};
  std::string currentCostumeSetName;
};

}  // namespace pt
