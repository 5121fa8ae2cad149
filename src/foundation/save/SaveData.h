#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/catalogue/DecoEffect.h"
#include "foundation/catalogue/FriendActionType.h"
#include "foundation/collections/Maps.h"
#include "foundation/numbers/NumberFormatMode.h"
#include "foundation/save/CatData.h"
#include "foundation/save/CatEffectStatus.h"
#include "foundation/save/DecoData.h"
#include "foundation/save/FacilityData.h"
#include "foundation/save/GraphicSetting.h"
#include "foundation/save/InvenItemData.h"
#include "foundation/save/SaveText.h"
#include "foundation/save/TutorialProgress.h"
#include "platform/base/DateTime.h"

namespace pt {

class EventLevel;
class QuestStatus;
class RewardBoxData;
struct ContributionRankData;
struct DecoPresetData;
struct DecoResourceSearchSlotData;
struct FriendAction;
struct FriendActionListOptimized;
struct FriendInfo;
struct InvitedFriendInfo;
struct MarinaSlotData;
struct SNGNonQuestDailyInfo;
struct SNGQuestInfo;
struct SuggestionShopData;
struct TodayVisitData;

// Cats, screens and managers point at the save's records while its lists grow.
template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

// A stored field with its property: `mileage` is read with Mileage() and written with SetMileage(), which
// does nothing while a friend's island is shown.
#define SAVED_VALUE(Type, field, Property, ...)  \
 private:                                        \
  Type field{__VA_ARGS__};                       \
                                                 \
 public:                                         \
  const Type& Property() const { return field; } \
  void Set##Property(Type value) { SetGuarded(field, std::move(value)); }

// The same for a list, a map or a record. Its contents can be changed in place, wherever the player is.
#define SAVED_CONTENTS(Type, field, Property) \
  SAVED_VALUE(Type, field, Property)          \
  Type& Property() { return field; }

// A field that may also be replaced during a visit.
#define SAVED_UNGUARDED(Type, field, Property)   \
 private:                                        \
  Type field{};                                  \
                                                 \
 public:                                         \
  const Type& Property() const { return field; } \
  Type& Property() { return field; }             \
  void Set##Property(Type value) { field = std::move(value); }

// Everything that is kept about one player: the own save, or that of a friend whose island is visited. Its
// text is what the device and the cloud store, so stored names keep their spelling, right or wrong.
class SaveData {
 public:
  NESTED_NAMED_ENUM(DataType, MyData, FriendData);
  NESTED_NAMED_ENUM(AutoQualtiySettingType, NotYetInited, AutoOn, AutoOff);
  enum class SetValueCheckType { OnlySetOnMyIsland, SameSngModeAndDataType, SetAnywhere };

  static constexpr int LatestVersion = 22;
  static constexpr int SNGGuideIndex_Visit = 0;
  static constexpr int SNGGuideIndex_CatInfoChat = 1;
  static constexpr int SNGGuideIndex_GiveHeart = 2;

  // A new player's save.
  SaveData();
  SaveData(const SaveData&) = delete;
  SaveData& operator=(const SaveData&) = delete;

  // The text of a later version of the game, which this one must neither play nor write back: it would lose
  // what that version added.
  struct NewerVersion : std::runtime_error {
    explicit NewerVersion(int version);
    int version;
  };

  // Throws JsonError for text that is no save at all, and NewerVersion. A value that is wrong is set right
  // and noted in Repairs, and the rest is kept. The result still needs its Migration.
  static std::shared_ptr<SaveData> LoadFromString(std::string_view json);
  // Gold and gems: a whole balance that a mend sets to nothing is lost, not set right.
  static bool IsBalance(std::string_view field);
  std::string ToJson() const;

  bool AbleToSetValue(SetValueCheckType type) const;

  std::shared_ptr<CatData> FindCat(std::string_view catKey) const;
  std::shared_ptr<InvenItemData> FindInvenItem(std::string_view key) const {
    return invenIndex.Find(invenItems, key);
  }
  std::shared_ptr<InvenItemData> FindCostumeItem(std::string_view key) const {
    return costumeIndex.Find(costumeItems, key);
  }
  bool ClearedAllSeasonQuest() const;
  void AddDefaultDecoRecipe();

  // Brings a save of an older version up to date. Throws when it cannot.
  void Migration();
  // Whether the migration of an own save of this version replaces it by a new one, as the earliest versions
  // do.
  static bool MigrationStartsAnew(int version);
  // Drops the placed decorations that this catalogue does not offer.
  void DecoMigration();
  static std::string FixDateTimeFormat(std::string_view date);

  // What friends have done here.
  void FriendActions_Add(const FriendAction& action);
  void FriendActions_Remove(const FriendAction& action);
  void RemoveFriendActionOnIsland(const FriendAction& action) { FriendActions_Remove(action); }
  void FriendActions_Clear();
  // Keeps yesterday and today.
  void FriendActions_ClearOld();
  void FriendActions_RemoveFacilityHelp(const std::string& facilityKey);
  // Drops the actions that name the player as their own sender.
  void FriendActions_RemoveBugIcon();
  SharedList<FriendAction> GetFriendActions() const;
  SharedList<FriendAction> GetFacilityHelpActions() const;
  // Reads 0 on any other day than TodayVisitDate.
  int TodayContributionPoint() const;
  void SetTodayContributionPoint(int value) { SetGuarded(todayContributionPoint, value); }
  static int RewarededInviteFriendCount();

  // Visits, made and received.
  bool IsWentIslandToday(const std::string& snsId);
  void AddTodayGoVisit(const std::string& snsId);
  void UpdateTodayComeVisit();
  void AddTodayComeVisit(const std::string& uid, const std::string& snsId, const std::string& nickname);
  void TestAddYesterdayComeVisit(const std::string& uid, const std::string& snsId,
                                 const std::string& nickname);

  // Quests and daily limits on friends' islands. `key` is a cat key.
  void AddSngQuestData(std::shared_ptr<SNGQuestInfo> quest);
  void RemoveOldSngQuestData();
  void CompleteSngQuest(SNGQuestInfo& quest);
  bool AbleToGiveActionOnFriendIsland(const std::string& uid, FriendActionType friendActionType,
                                      const std::string& key);
  void AddNonSngQuestData(const std::string& uid, FriendActionType friendActionType, const std::string& key);
  // The first read of a day starts the count again.
  int TodayFriendCatTouchCount();
  void SetTodayFriendCatTouchCount(int value) { SetGuarded(todayFiendCatTouchCount, value); }
  void AddFriendCatInteraction();

  // Always acts on the own save.
  static void StartAttendance7();
  bool IsSngGuideClear(int index) const;
  void SetClearSngGuide(int index);

  // Kept in memory only.
  DataType saveDataType = DataType::MyData;
  bool useOptimizedFriendAction = true;
  DateTime SaveDate() const { return saveDate; }
  void SetSaveDate(DateTime value) { SetGuarded(saveDate, value); }
  void SetCreateDate(DateTime value) { createDate = value; }
  // What was set right when this save was read from its text.
  const SaveMends& Mends() const { return repairs; }
  // The sum of the inventory's counts below zero as the text gave them, before they were set right.
  int NegativeItemsRead() const { return negativeItemsRead; }

  int version = LatestVersion;

  // clang-format off
  // Time. Dates are "yyyy-MM-dd HH:mm:ss"; ticks count server time.
  SAVED_VALUE(double, playingTime, PlayingTime)  // Milliseconds.
  SAVED_VALUE(std::string, lastAttendDate, LastAttendDate)
  SAVED_VALUE(std::string, lastOnlineDate, LastOnlineDate)
  SAVED_VALUE(std::int64_t, lastOnlineDateTick, LastOnlineDateTick, DateTime::MaxTicks)
  SAVED_VALUE(std::string, lastMealDate, LastMealDate)
  SAVED_VALUE(std::string, goldBuffEndDate, GoldBuffEndDate)

  // Lucky boxes.
  SAVED_VALUE(bool, isDailyGachaAvailable, IsDailyGachaAvailable)
  SAVED_VALUE(bool, isDailyCostumeGachaAvailable, IsDailyCostumeGachaAvailable)
  SAVED_VALUE(int, mileage, Mileage)
  SAVED_VALUE(int, mileageLevel, MileageLevel)
  SAVED_VALUE(int, costumeMileage, CostumeMileage)
  SAVED_VALUE(int, costumeMileageLevel, CostumeMileageLevel)
  // The local day on which the shop's daily gift was last collected, "yyyy-MM-dd".
  SAVED_VALUE(std::string, lastDailyRewardReceiveDate, LastDailyRewardReceiveDate, "1999-01-01")
  // The local day on which the daily quests were last drawn, "yyyy-MM-dd": they are drawn again on a later one.
  SAVED_VALUE(std::string, lastDailyQuestDrawDate, LastDailyQuestDrawDate, "2000-01-01")

  // The island and the balances. While the game runs, PlayData holds the live gold and gems.
  SAVED_VALUE(int, currentIslandIndex, CurrentIslandIndex)  // From 0.
  SAVED_VALUE(double, golds, Golds)
  SAVED_VALUE(int, gems, Gems)
  SAVED_VALUE(int, adTicket, AdTicket)  // Unused: tickets are an inventory entry.
  SAVED_VALUE(double, additionalRewardGold, AdditionalRewardGold)  // Offline gold that may be taken once more.
  SAVED_VALUE(pt::NumberFormatMode, numberFormatMode, NumberFormatMode, pt::NumberFormatMode::Auto)

  // The tutorial and the features that it has opened.
  SAVED_VALUE(int, tutorialProgress, TutorialProgress)  // TutorialProgress flags.
  SAVED_CONTENTS(std::vector<MiniTutorial>, miniTutorialProgress, MiniTutorialProgress)
  SAVED_VALUE(int, marinaAdWatchCount, MarinaAdWatchCount)
  SAVED_VALUE(bool, canOpenCatInfoPopup, CanOpenCatInfoPopup)
  SAVED_VALUE(bool, canOpenRewardBox, CanOpenRewardBox)
  SAVED_VALUE(bool, canOpenFacilityInfoPopup, CanOpenFacilityInfoPopup)
  SAVED_VALUE(bool, canUpgradeFacility, CanUpgradeFacility)
  SAVED_VALUE(bool, canShowInviteCondition, CanShowInviteCondition)
  SAVED_VALUE(bool, canAddFavoriteCat, CanAddFavoriteCat)
  SAVED_VALUE(bool, canResourceSearch, CanResourceSearch)
  SAVED_VALUE(bool, canInstallDeco, CanInstallDeco)
  SAVED_VALUE(bool, canShowDailyQuest, CanShowDailyQuest)
  SAVED_VALUE(bool, canShowFacilitFavoriteCat, CanShowFacilitFavoriteCat)

  // Belongings.
  SAVED_CONTENTS(SharedList<FacilityData>, facilityDatas, FacilityDatas)
  SAVED_CONTENTS(SharedList<CatData>, residentCatDatas, ResidentCatDatas)
  SAVED_CONTENTS(std::vector<std::string>, inviteItemCollectedCats, InviteItemCollectedCats)
  SAVED_CONTENTS(SharedList<InvenItemData>, invenItems, InvenItems)
  SAVED_CONTENTS(SharedList<InvenItemData>, costumeItems, CostumeItems)  // Parts that no cat owns.

  // Quests. A quest that is missing reads back from the text as one with an empty id.
  SAVED_VALUE(std::shared_ptr<QuestStatus>, mainQuest, MainQuest)
  SAVED_CONTENTS(SharedList<QuestStatus>, dailyQuests, DailyQuests)
  SAVED_VALUE(std::shared_ptr<QuestStatus>, dailyAllQuest, DailyAllQuest)

  // Decorations.
  SAVED_CONTENTS(pt::DecoData, decoData, DecoData)
  SAVED_CONTENTS(std::vector<std::string>, decoRecipes, DecoRecipes)

  // The season event.
  SAVED_VALUE(std::string, currentSeasonEventName, CurrentSeasonEventName)
  SAVED_VALUE(int, eventQuestRefreshCount, EventQuestRefreshCount)
  SAVED_CONTENTS(SharedList<QuestStatus>, currentSeasonEventQuests, CurrentSeasonEventQuests)
  SAVED_CONTENTS(SharedList<EventLevel>, eventLevels, EventLevels)
  SAVED_VALUE(std::shared_ptr<EventLevel>, repeatEventLevel, RepeatEventLevel)

  // Timers, offers and the mini-game's scores.
  SAVED_CONTENTS(SharedList<MarinaSlotData>, catVisits, CatVisits)
  SAVED_CONTENTS(SharedList<DecoResourceSearchSlotData>, resourceSearchData, ResourceSearchData)
  SAVED_CONTENTS(StringLongMap, cooldowns, Cooldowns)  // Id to finish ticks.
  SAVED_CONTENTS(SharedList<RewardBoxData>, skippedCatVisitRewards, SkippedCatVisitRewards)
  SAVED_CONTENTS(std::vector<std::string>, coupons, Coupons)
  SAVED_UNGUARDED(KeyAndCount, miniGameHighScoreMap, MiniGameHighScoreMap)
  SAVED_UNGUARDED(KeyAndCount, miniGameTotalScoreMap, MiniGameTotalScoreMap)
  SAVED_UNGUARDED(std::string, currentMiniGameEventName, CurrentMiniGameEventName)
  SAVED_CONTENTS(SharedList<pt::SuggestionShopData>, suggestionShopData, SuggestionShopData)
  SAVED_VALUE(std::string, nextDailyQuestResetTime, NextDailyQuestResetTime)

  // Settings.
  SAVED_VALUE(bool, isAuthenticated, IsAuthenticated)
  SAVED_VALUE(bool, bgmOn, BgmOn, true)
  SAVED_VALUE(bool, sfxOn, SfxOn, true)
  SAVED_VALUE(pt::GraphicSetting, graphicSetting, GraphicSetting, pt::GraphicSetting::high)
  SAVED_VALUE(bool, useNotification, UseNotification, true)
  SAVED_VALUE(bool, chatNotification, ChatNotification, true)
  SAVED_VALUE(bool, marinaNotification, MarinaNotification, true)
  SAVED_VALUE(bool, mealNotification, MealNotification, true)
  SAVED_VALUE(bool, useVibration, UseVibration, true)
  SAVED_VALUE(bool, reviewed, Reviewed)
  SAVED_VALUE(bool, saveExistOnServer, SaveExistOnServer)
  SAVED_VALUE(AutoQualtiySettingType, autoQualtiySetting, AutoQualtiySetting)
  SAVED_VALUE(bool, autoQualtiyIncreased, AutoQualtiyIncreased)

  // The daily draw board.
  SAVED_CONTENTS(std::vector<std::uint8_t>, todayDrawLots, TodayDrawLots)
  SAVED_VALUE(std::string, drawLotsRefreshDate, DrawLotsRefreshDate, "1999-01-01")
  SAVED_CONTENTS(std::vector<std::uint8_t>, drawLotsCheck, DrawLotsCheck)
  SAVED_VALUE(bool, drawLotsAdShowed, DrawLotsAdShowed)

  // Set in a cloud copy: the next start asks the player to take it, or takes it without asking.
  SAVED_VALUE(bool, requireDownloadCloudData, RequireDownloadCloudData)
  SAVED_VALUE(bool, forceDownloadCloudData, ForceDownloadCloudData)

  // Invitations, friends' actions and the mini-game's plays.
  SAVED_CONTENTS(std::vector<std::string>, receivedMiniGameRewards, ReceivedMiniGameRewards)
  SAVED_VALUE(int, miniGamePlayCount, MiniGamePlayCount)
  SAVED_CONTENTS(SharedList<InvitedFriendInfo>, invitedFriends, InvitedFriends)
  SAVED_CONTENTS(std::vector<std::string>, reservedToAddFollowSnsId, ReservedToAddFollowSnsId)
  SAVED_VALUE(std::string, inviteFriendSnsID, InviteFriendSnsID)
  SAVED_VALUE(int, inviteFriendSendCatCount, InviteFriendSendCatCount, -1)  // -1 before the first report.
  SAVED_CONTENTS(SharedList<FriendAction>, friendActions, FriendActions)  // The form of older versions.
  SAVED_CONTENTS(SharedList<FriendActionListOptimized>, friendActionsOpt, FriendActionsOpt)
  // What the last fetch read of the friend-action documents, sender by sender, until the documents have let
  // go of it: credited with it in one write, so that a stop in between neither loses nor repeats it.
  SAVED_CONTENTS(StringStringMap, readFriendActions, ReadFriendActions)
  SAVED_CONTENTS(StringStringMap, readFriendActionsOpt, ReadFriendActionsOpt)
  SAVED_VALUE(int, totalContributionPoint, TotalContributionPoint)
  SAVED_VALUE(std::string, todayVisitDate, TodayVisitDate, "1900-01-01")
  SAVED_VALUE(int, miniGameAdPlayCount, MiniGameAdPlayCount)
  SAVED_VALUE(int, adWatchedCount, AdWatchedCount)
  SAVED_VALUE(int, miniGameRepeatRewardCount, MiniGameRepeatRewardCount)

  // The offer for the next facility.
  SAVED_VALUE(std::string, nextFacilityKey, NextFacilityKey)
  SAVED_VALUE(bool, showSuggestionPopup, ShowSuggestionPopup)
  SAVED_VALUE(bool, boughtFacilitySuggestion, BoughtFacilitySuggestion)

  // The social side.
  SAVED_UNGUARDED(bool, isBanned, IsBanned)
  SAVED_CONTENTS(SharedList<SNGQuestInfo>, sngQuest, SngQuest)
  SAVED_CONTENTS(SharedList<ContributionRankData>, contributionRank, ContributionRank)
  SAVED_CONTENTS(StringLongMap, facilityHelpGoldBuff, FacilityHelpGoldBuff)  // Facility key to end ticks.
  SAVED_CONTENTS(StringStringMap, facilityHelpNickname, FacilityHelpNickname)
  SAVED_VALUE(std::int64_t, recommandListRefreshDate, RecommandListRefreshDate)
  SAVED_VALUE(int, profileObjectLevel, ProfileObjectLevel)
  SAVED_VALUE(std::int64_t, lastSendSNGOpenLogTick, LastSendSNGOpenLogTick)
  SAVED_CONTENTS(std::vector<int>, sngGuide, SngGuide)
  SAVED_VALUE(bool, thumbnailUploaded, ThumbnailUploaded)

  // Decoration effects.
  SAVED_CONTENTS(std::vector<DecoEffect>, currentDecoEffects, CurrentDecoEffects)
  SAVED_VALUE(std::string, activatedSwitchInteractionDeco, ActivatedSwitchInteractionDeco)

  // The seven-day attendance.
  SAVED_VALUE(bool, attendance7On, Attendance7On)
  SAVED_VALUE(int, lastAttendance7CheckCount, LastAttendance7CheckCount)
  SAVED_VALUE(std::string, lastAttendance7CheckDate, LastAttendance7CheckDate, "2000-01-01")

  // Today's visits, in both directions.
  SAVED_VALUE(std::string, sngNonQuestlastDate, SngNonQuestlastDate, "2000-01-01")
  SAVED_CONTENTS(SharedList<SNGNonQuestDailyInfo>, sngNonQuestDailyInfos, SngNonQuestDailyInfos)
  SAVED_CONTENTS(SharedList<TodayVisitData>, todayComeVisitList, TodayComeVisitList)
  SAVED_VALUE(std::string, todayGoVisitCheckDate, TodayGoVisitCheckDate, "2000-01-01")
  SAVED_CONTENTS(std::vector<std::string>, todayGoVisitList, TodayGoVisitList)

  // Later additions. New fields go at the end.
  SAVED_CONTENTS(SharedList<DecoPresetData>, decoPresets, DecoPresets)
  SAVED_VALUE(std::string, currentRateUpCatKey, CurrentRateUpCatKey)
  SAVED_VALUE(int, currentRateUpGachaPerformedCount, CurrentRateUpGachaPerformedCount)
  SAVED_VALUE(std::string, currentIAPSuggestionId, CurrentIAPSuggestionId)
  SAVED_CONTENTS(std::vector<std::string>, bannedUsers, BannedUsers)
  SAVED_CONTENTS(SharedList<FriendInfo>, chatBannedUsers, ChatBannedUsers)
  SAVED_VALUE(bool, canCollectCat, CanCollectCat)
  SAVED_VALUE(bool, isCatMealTimeReduced, IsCatMealTimeReduced)
  SAVED_CONTENTS(SharedList<CatEffectStatus>, catEffects, CatEffects)
  SAVED_VALUE(bool, gotFreeGiantCandy, GotFreeGiantCandy)
  // clang-format on

  RECORD_FIELDS(version, playingTime, lastAttendDate, lastOnlineDate, lastOnlineDateTick, lastMealDate,
                goldBuffEndDate, isDailyGachaAvailable, isDailyCostumeGachaAvailable, mileage, mileageLevel,
                costumeMileage, costumeMileageLevel, currentIslandIndex, golds, gems, adTicket,
                additionalRewardGold, numberFormatMode, tutorialProgress, miniTutorialProgress,
                marinaAdWatchCount, canOpenCatInfoPopup, canOpenRewardBox, canOpenFacilityInfoPopup,
                canUpgradeFacility, canShowInviteCondition, canAddFavoriteCat, canResourceSearch,
                canInstallDeco, canShowDailyQuest, canShowFacilitFavoriteCat, facilityDatas, residentCatDatas,
                inviteItemCollectedCats, invenItems, costumeItems, mainQuest, dailyQuests, dailyAllQuest,
                decoData, decoRecipes, currentSeasonEventName, eventQuestRefreshCount,
                currentSeasonEventQuests, eventLevels, repeatEventLevel, catVisits, resourceSearchData,
                cooldowns, skippedCatVisitRewards, coupons, miniGameHighScoreMap, miniGameTotalScoreMap,
                currentMiniGameEventName, suggestionShopData, nextDailyQuestResetTime, isAuthenticated, bgmOn,
                sfxOn, graphicSetting, useNotification, chatNotification, marinaNotification,
                mealNotification, useVibration, reviewed, saveExistOnServer, autoQualtiySetting,
                autoQualtiyIncreased, todayDrawLots, drawLotsRefreshDate, drawLotsCheck, drawLotsAdShowed,
                requireDownloadCloudData, forceDownloadCloudData, receivedMiniGameRewards, miniGamePlayCount,
                invitedFriends, reservedToAddFollowSnsId, inviteFriendSnsID, inviteFriendSendCatCount,
                friendActions, friendActionsOpt, totalContributionPoint, todayContributionPoint,
                todayVisitDate, miniGameAdPlayCount, adWatchedCount, miniGameRepeatRewardCount,
                nextFacilityKey, showSuggestionPopup, boughtFacilitySuggestion, isBanned, sngQuest,
                contributionRank, facilityHelpGoldBuff, facilityHelpNickname, recommandListRefreshDate,
                profileObjectLevel, lastSendSNGOpenLogTick, sngGuide, thumbnailUploaded, currentDecoEffects,
                activatedSwitchInteractionDeco, attendance7On, lastAttendance7CheckCount,
                lastAttendance7CheckDate, sngNonQuestlastDate, sngNonQuestDailyInfos, todayFriendTouchDate,
                todayFiendCatTouchCount, todayComeVisitList, todayGoVisitCheckDate, todayGoVisitList,
                decoPresets, currentRateUpCatKey, currentRateUpGachaPerformedCount, currentIAPSuggestionId,
                bannedUsers, chatBannedUsers, canCollectCat, isCatMealTimeReduced, catEffects,
                gotFreeGiantCandy, lastDailyRewardReceiveDate, readFriendActions, readFriendActionsOpt,
                lastDailyQuestDrawDate);

 private:
  friend class SaveMigration;

  template <class T>
  void SetGuarded(T& field, T value) {
    if (AbleToSetValue(SetValueCheckType::OnlySetOnMyIsland)) field = std::move(value);
  }

  void Mend(SaveMends& repairs);
  void AddComeVisit(TodayVisitData visit);
  void StartGoVisitDay();

  int todayContributionPoint = 0;
  std::string todayFriendTouchDate = "2000-01-01";
  int todayFiendCatTouchCount = 0;

  DateTime createDate;
  DateTime saveDate;
  SaveMends repairs;
  int negativeItemsRead = 0;
  mutable InvenItemIndex invenIndex;
  mutable InvenItemIndex costumeIndex;
};

#undef SAVED_VALUE
#undef SAVED_CONTENTS
#undef SAVED_UNGUARDED

}  // namespace pt
