#pragma once

// The cells of the shop's live events: the featured cat of the lucky box, and the gem bonus with its gem
// products. Each counts down to its event's end and hides when it is over. And the counter of watched ads.

#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quests/events/PTEventInfo.h"
#include "shop/screens/ShopProductItem.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class CooldownTimer;
class ProgressGauge;

// Keeps `end` as the cooldown `id` and counts down to it on `timer`; when it runs out the cell hides.
void RunLimitedTimeTimer(SceneObject& cell, CooldownTimer* timer, const std::string& id, DateTime end);

class RateUpEventItem : public ListItemRenderer<std::shared_ptr<EventRateUpCatInfo>> {
 protected:
  void OnCreate() override;
  void OnInit() override;

  // Named apart from the shop's own parts, as the banner lies inside the shop.
  Bound<Text> titleText{this, "rateUpCatNameText"};
  Bound<Image> thumbnail{this, "rateUpThumbnail"};
  Bound<Image> gradeIcon{this, "rateUpGradeIcon"};
  Bound<Text> rateUpText{this, "rateUpTag"};
  Bound<Text> eventDescText{this, "rateUpEventDescText", Need::Optional};
  Bound<CooldownTimer> eventTimer{this, "rateUpEventTimer", Need::Optional};
  Bound<Button> button{this, "rateUpBannerButton"};
};

class GemEventItem : public Component {
 public:
  // Hides itself without a gem bonus on now.
  void Init();

 private:
  Bound<Text> titleText{this, "gemBonusTitleText"};
  Bound<Text> descText{this, "gemBonusDescText"};
  Bound<CooldownTimer> eventTimer{this, "gemBonusTimer", Need::Optional};
};

// Every 30 watched ads pay a free draw ticket for the lucky box.
class AdRepeatRewardItem : public Component {
 public:
  static constexpr int AdsPerReward = 30;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateDisplay();
  void SetActiveState(bool active);
  void GetReward();

  Bound<ProgressGauge> adProgress{this, "adProgress"};
  Bound<Button> getRewardButton{this, "getRewardButton"};
  Bound<SceneObject> receiveColor{this, "receiveColor"};
  Bound<SceneObject> receiveCaption{this, "receiveCaption"};
  float timer = 0;
};

// A gem product of the bonus, with the gems it adds.
class GemBonusItem : public GemItem {
 protected:
  void OnInit() override;

 private:
  Bound<Text> bonusGemText{this, "bonusGemText"};
};

}  // namespace pt
