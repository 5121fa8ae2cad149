#pragma once

// The row of one season quest, on the season screen. It is a daily row whose claim redraws that screen.

#include "quests/screens/QuestItem.h"
#include "ui/lists/ListUI.h"

namespace pt {

class SeasonQuestItem : public DailyQuestItem {
 protected:
  void OnInit() override;
  void UpdateQuestUI() override;
};

using EventQuestItemList = ListUI<QuestItem>;

}  // namespace pt
