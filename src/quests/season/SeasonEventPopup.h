#pragma once

// The season screen: the track of levels with their rewards, the season quests of the current set, and the
// countdown to the next set with the button that fetches it, for a sand glass if it comes early.

#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "quests/season/EventLevelItem.h"
#include "quests/season/SeasonQuestItem.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CooldownTimer.h"

namespace pt {

class SeasonEventPopup : public Popup {
 public:
  void Init();
  // Redraws everything from the season's state.
  void RefreshUI();
  void MoveToNextLevel();
  void SetRefreshCooldownTimer();
  void RefreshRefreshButtonUI();
  void UpdateSeasonQuestItems();
  void UpdateRewardUI();
  void UpdateLastItemBalloon(Ref<EventLevelItem> row);
  void SetRecentEventItemToScrollTarget();

  // The developer group's operations (SeasonEventPopupAdmin.cpp), shown only in the developer build.
  void AdminResetEvent();
  void Admin_reset();
  void Admin_GiveSandGlass();
  void Admin_SetPoint();

 protected:
  void OnCreate() override;
  void OnShow() override { Init(); }
  void OnUpdate() override;
  void BindAdminButtons();

 private:
  Routine ScrollToStart();
  static Routine SetScrollToDefaultPostion(Ref<ScrollView> scroll);
  Routine ScrollToRecentEventItemCoroutine();
  bool IsInView(const Widget& item) const;

  Bound<Text> titleText{this, "titleText"};
  Bound<Text> pointText{this, "pointText"};
  Bound<Button> infoBtn{this, "infoBtn"};
  Bound<ScrollView> rewardScrollRect{this, "rewardScrollRect"};
  Bound<EventLevelItemList> eventLevelItemList{this, "eventLevelItemList"};
  Bound<EventLevelItem> repeatEventLevelItem{this, "repeatEventLevelItem"};
  Bound<ScrollView> questScrollRect{this, "questScrollRect"};
  Bound<EventQuestItemList> eventQuestItemList{this, "eventQuestItemList"};
  Bound<CooldownTimer> nextQuestCoolDownTimer{this, "nextQuestCoolDownTimer"};
  Bound<Button> refreshBtn{this, "refreshBtn"};
  Bound<SceneObject> waitGO{this, "waitGO"};
  Bound<SceneObject> readyGO{this, "readyGO"};
  Bound<Image> rewardBGPassImage{this, "rewardBGPassImage"};
  Bound<Image> seasonFreePassIcon{this, "seasonFreePassIcon"};
  Bound<Image> seasonEventPassIcon{this, "seasonEventPassIcon"};
  Bound<Image> rewardBGPreLevelImage{this, "rewardBGPreLevelImage"};
  Bound<Image> rewardBGLevelsImage{this, "rewardBGLevelsImage"};
  Bound<Image> rewardBGRepeatImage{this, "rewardBGRepeatImage"};
  Bound<Image> seasonPointIcon{this, "seasonPointIcon"};
  Bound<SceneObject> adminGO{this, "adminGO", Need::Optional};
  Bound<Widget> lastItemBalloon{this, "lastItemBalloon"};
  Bound<Image> lastItemBalloonThumbnail{this, "lastItemBalloonThumbnail"};

  Ref<EventLevelItem> lastRewardItem;
  bool showLastItemBalloon = false;
  Ref<EventLevelItem> scrollTarget;
  RoutineHandle scrolling;
};

}  // namespace pt
