#pragma once

// One level of the season track: the points it needs, how far the player's points are along its step, and
// its two rewards. The repeat level after the last one uses the same row with one reward.

#include "foundation/save/EventLevel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"
#include "ui/lists/ListUI.h"

namespace pt {

class RewardPhaseViewer;

class EventLevelItem : public ListItemRenderer<std::shared_ptr<EventLevel>> {
 public:
  void UpdateUI() override { OnInit(); }
  void InitializeItem(float levelPointGap, int remainFromLastLevel);
  void UseAutomation();
  void FixRepeatQuest();
  void ShowRepeatLevelInfoMessage();

 protected:
  void OnInit() override;

 private:
  void InitRepeatLevel(int remainFromLastLevel);
  void InitRegularLevel(float fill, float levelPointGap, int remainFromLastLevel);

  Bound<Text> rewardLevelText{this, "rewardLevelText", Need::Optional};
  Bound<Image> prgoressBar{this, "prgoressBar"};
  Bound<SceneObject> levelOpened{this, "levelOpened", Need::Optional};
  Bound<Text> rewardPointAmountText{this, "rewardPointAmountText"};
  Bound<Widget> pointer{this, "pointer", Need::Optional};
  Bound<Button> addEventPointBtn{this, "addEventPointBtn", Need::Optional};
  Bound<Text> pointAmountText{this, "pointAmountText", Need::Optional};
  Bound<Button> repeatLevelInfoBtn{this, "repeatLevelInfoBtn", Need::Optional};
  Bound<RewardPhaseViewer> freeRewardPhaseViewer{this, "freeRewardPhaseViewer"};
  Bound<RewardPhaseViewer> passRewardPhaseViewer{this, "passRewardPhaseViewer", Need::Optional};
  Bound<Image> eventPointIcon{this, "eventPointIcon"};
  Bound<Image> eventPointProgressIcon{this, "eventPointProgressIcon", Need::Optional};
};

using EventLevelItemList = ListUI<EventLevelItem>;

}  // namespace pt
