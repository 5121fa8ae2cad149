#pragma once

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/RecordFields.h"

namespace pt {

NAMED_ENUM(QuestType, main = 0, daily = 10, season = 20);

// What a quest asks for. The goals below 100 measure a state or wait for one event; the others count events.
NAMED_ENUM(GoalType, none = -1, facilityUnlock, facilityLevelMet, catInvite, catLevelMet, getScore,
           giveCostume, transferIsland, finishDailyQuest, startPose, catBonusUpgrade_cat,
           catBonusUpgrade_level, catBonusUpgrade_costume, facilityLevelUp, favoriteCatUpgrade,
           catHouseSpecialUpgrade, tradeAny, make_decoItem_recipe, make_decoItem, search_decoItem,
           install_decoItem, profileTutorialComplete, friendListTutorialComplete, travelCatTutorialComplete,
           hairBall = 100, catInteraction, watchAd, playGame, giveChuru, shareScreenshot, catVisit,
           giveCatMeal, getLuckyBox, getGoldBuff, getFreeChuruBox);

// One quest of the catalogue.
struct QuestData {
  int level = 0;   // The tier of a season quest.
  std::string id;  // Ids that differ only after a "#" share one title.
  GoalType goalType = GoalType::facilityUnlock;
  std::string goalParams;
  int goalCount = 0;
  std::string rewardKey;
  std::string openAction;  // The quest action that runs when the quest starts.
  std::string finishAction;
  QuestType questType = QuestType::daily;

  RECORD_FIELDS(level, id, goalType, goalParams, goalCount, rewardKey, openAction, finishAction, questType);
};

}  // namespace pt
