#pragma once

// The quest screen: the main quest, the three dailies and the reward for finishing them all.

#include <vector>

#include "ui/popups/Popup.h"

namespace pt {

class DailyAllQuestItem;
class MainQuestItem;
class QuestItem;

class QuestPopup : public Popup {
 public:
  // Holds the daily rows, after a hidden template. The lesson on daily quests looks for them there.
  Bound<SceneObject> dailyQuestItemTemplateParent{this, "dailyQuestItems"};
  Ref<SceneObject> tutorialDailyQuestItemGroup() const { return dailyQuestItemTemplateParent.ref(); }
  // The lesson on daily quests waits for this.
  bool tutorialDailyQuestGuideStarted = false;

  void Init();
  void InitMainQuestItem();
  void InitDailyQuestItems();
  void InitDailyAllQuestItem();
  void Refresh();

 protected:
  void OnShow() override { Init(); }

 private:
  Bound<MainQuestItem> mainQuestItem{this, "mainQuestItem"};
  Bound<SceneObject> dailyQuestGroup{this, "dailyQuestGroup"};
  Bound<SceneObject> notReayYetText{this, "notReayYetText"};
  Bound<DailyAllQuestItem> dailyAllQuestItem{this, "dailyAllQuestItem"};
  std::vector<Ref<QuestItem>> dailyQuestItems;
};

}  // namespace pt
