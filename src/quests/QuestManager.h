#pragma once

// The main quest and the daily quests of the player, and the hooks through which other features report
// progress. Features only invoke a hook; the quests that care listen to it. The actions that quests run as
// they start are in QuestActions.cpp.

#include <string>
#include <string_view>

#include "foundation/singletons/Singleton.h"

namespace pt {

class QuestStatus;
class Screenshot;

class QuestManager : public Singleton<QuestManager> {
 public:
  Action<> onOpenLuckyBox;
  Action<> onCatVisit;
  Action<> onFinishDailyAllQuest;
  Action<> onStartPose;
  Action<> onFacilityUpgrade;

  // The island's set-up hook after the social manager's, on either island. Quests keep nothing of a scene.
  void SceneLoaded() {}
  Action<> onCatLevelUp;
  Action<> onAddCostume;
  Action<> onFavoriteCatUpgrade;
  Action<> onCatHouseSpecialUpgrade;
  Action<> onShowRewardedAd;
  // The market invokes it once for each settled cart.
  Action<> onTrade;
  Action<> onGoldBuff;
  Action<> onFreeChuruBox;
  Action<> onGiveChuru;
  Action<const std::string&> onGetDecoRecipe;
  Action<const std::string&> onMakeDecoItem;
  Action<> onSearchDecoResource;
  Action<> onInstallDeco;
  // Asks for a new draw at the next check.
  bool resetDailyQuest = false;

  static Ref<Screenshot> screenshot();

  // Main quests count as completed in their order. The current one never does, and an unknown id always.
  static bool IsQuestCompleted(std::string_view questId);
  static bool IsFriendIslandQuestCompleted(std::string_view questId, const QuestStatus& questStatus);
  // The goals are met, whether or not the rewards have been taken.
  static bool IsDailyQuestCompletedAll();
  static bool IsScreenshotQuest();

  // Starts the saved quests, once the first play is over and on the own island.
  void Init();
  static void AddQuest(const std::string& id);
  static void RemoveQuest(const std::string& id);
  static void UpdateNextMainQuest();
  // Runs the action in the next frame. An unknown name does nothing.
  void StartQuestAction(std::string_view actionName);

  // The daily cycle. A due reset is noticed at a load and on the quest screen.
  bool ShouldUpdateQuest() const;
  // The reset's time has come, or is further off than any midnight.
  bool IsResetDue() const;
  static bool IsLaterDayThanTheLastDraw();
  void CheckUpdateDailyQuest();
  // Draws new dailies and sets the next reset.
  void StartNewDay();
  // The same when the day is later than that of the last draw; else only the timer is set again.
  void StartNewDayIfLater();
  void InitDailyAllQuest();
  void StartDailyQuest();
  // Three new daily quests, started; the all-daily quest renewed. The developer panel asks for them at once.
  static void RefreshDailyQuests();
  static void RefreshDailyAllQuest(bool reset);

 private:
  static bool IsFirstTime();
  static void InitMainQuest();
  void InitDailyQuests();
  static void RemoveDailyQuests();
  static void ResetDailyQuestTimer();
};

}  // namespace pt
