#pragma once

// The season: a track of levels climbed with season points, which come mostly from sets of season quests. A
// new set comes at the next 04:00, or sooner for a sand glass. The backend schedules each season; a season
// with a new name starts the save's season part afresh.

#include <memory>
#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "platform/scene/Routine.h"
#include "quests/events/PTEventInfo.h"

namespace pt {

class SeasonEventManager : public Singleton<SeasonEventManager> {
 public:
  static constexpr int PointsPerLevel = 20;
  // The repeat level is reached this far above its own step, and each of its claims costs RepeatClaimPoints.
  static constexpr int RepeatLevelExtraPoints = 30;
  static constexpr int RepeatClaimPoints = 50;
  static constexpr int SandGlassGemPrice = 300;
  static constexpr int RenewalHour = 4;

  bool receivedSeasonData = false;
  // The one season that is read while the seasons don't follow each other on their own.
  std::shared_ptr<SeasonEventInfo> currentSeasonInfo;
  // The seasons that do; the first that runs now is the current one.
  std::vector<std::shared_ptr<SeasonEventInfo>> seasonInfos;
  bool isInitialized = false;
  // For developers: the season runs whatever its dates, under this name.
  bool isDevTest = false;
  std::string devSeasonName = "2021summer";
  // In a debug build, the last current season that was asked for, to look at.
  mutable std::shared_ptr<SeasonEventInfo> debugInfo;

  // Whether each season brings its own name, pictures and texts, and seasons follow each other by their
  // dates.
  static bool UseAutomation();
  // A season of its own look runs now, so its pictures stand for the season's points and pass.
  static bool HasOwnLook();

  std::shared_ptr<SeasonEventInfo> CurrentSeasonInfo() const;
  std::string CurrentSeasonName() const;
  static int MaxEventLevel();

  // The season's own pictures; the first and the point's are also the keys of its texts.
  std::string rewardBG_levelsKey() const { return Key(".rewardBG_levels"); }
  std::string rewardBG_passKey() const { return Key(".rewardBG_pass"); }
  std::string rewardBG_repeatKey() const { return Key(".rewardBG_repeat"); }
  std::string seasonEventKey() const { return Key(".seasonEvent"); }
  std::string seasonEventPassKey() const { return Key(".seasonEventPass"); }
  std::string seasonEventPointKey() const { return Key(".seasonEventPoint"); }
  std::string seasonEventPtnKey() const { return Key(".seasonEventPtn"); }
  std::string seasonFreePassKey() const { return Key(".seasonfreePass"); }
  std::string seasonPassBGKey() const { return Key(".seasonPassBG"); }
  std::string seasonInfoTitleBGKey() const { return Key(".seasonTitleBG"); }
  std::string seasonPointBGKey() const { return Key(".seasonPointBG"); }
  // The season's title and the name of its points, in the player's language.
  std::string SeasonTitle() const;
  std::string PointName() const;

  // At each load of the island.
  void Init() { CheckAndInitialize(); }
  // Starts the season's set-up unless it is done or under way.
  void CheckAndInitialize();
  // Both dates readable and a name.
  static bool CheckSeasonData(const SeasonEventInfo& info);
  // Also shows or hides the HUD's season button.
  bool IsSeason() const;

  void ResetSeasonInfo();
  static void ResetSeasonEventQuestTimer();
  void RefreshSeasonEventQuest(int refreshCount);
  void MoveToNextEventQuest();
  static void RemoveEventQuests();
  static void RefreshRewardPhase();
  // The next quest set is due by the server's clock.
  static bool IsCoolDownFinished();
  static bool canRefreshQuest() { return IsCoolDownFinished(); }
  // Spends a sand glass on the next quest set; with quests still open it asks first. `onMoved` runs once the
  // set has been renewed, so that a screen shows the new one.
  void UseSandGlassAndMoveToNextLevel(const Action<>& onMoved = {});
  // Trades 300 gems for a sand glass.
  static void ConfirmBuySandGlass();
  // The HUD's badge: a quest set is due, or a quest's reward waits.
  bool ShowNoti();
  static bool IsSeasonQuestRewardAvailable();
  std::string GetSesonEventPeriodString() const;
  void BuyEventPoint(const std::string& productId);
  void ConfirmBuyEventPoint(const std::string& productId) { BuyEventPoint(productId); }
  void Admin_CompleteAllQuests();

 private:
  std::string Key(std::string_view suffix) const {
    return "Season_" + CurrentSeasonName() + std::string(suffix);
  }
  Routine Initialize();
  // Binds the catalogue's levels to the saved ones, in order, adding those that the catalogue gained.
  static void BindLevels();
  static void RefreshOpenScreens();

  RoutineHandle initializing;
};

}  // namespace pt
