/*
 * Connects a quest to the events that advance it. ListenForGoal picks the hooks by goal type:
 * counted goals take one step per event, while others measure the present state or filter what the
 * event brings. Listeners are added under the quest's `listener`, which ties them to it. Several
 * goals are also checked at once, since the player may have met them before the quest began. The
 * Check methods then report through UpdateQuest or Reach.
 */
#include "foundation/save/QuestStatus.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/hairballs/HairBallManager.h"
#include "cats/meals/CatMealManager.h"
#include "core/GameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/FacilityData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "quests/QuestManager.h"
#include "shop/screens/ShopPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/Screenshot.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// As a goal parameter, this accepts every cat or decoration name.
constexpr std::string_view Any = "any";

// A goal that counts how often a hook runs.
struct Counted {
  // Null means that the goal is not a counted one, and ListenForGoal goes on to its switch.
  Action<>* hook = nullptr;
  const char* logLine = nullptr;
};

Counted CountedGoal(GoalType goal) {
  QuestManager& quests = *QuestManager::Instance();
  switch (goal) {
    // Both goals count the same event, so one costume advances either.
    case GoalType::giveCostume:
    case GoalType::catBonusUpgrade_costume: return {&quests.onAddCostume, "CheckCatAddCostume"};
    case GoalType::finishDailyQuest: return {&quests.onFinishDailyAllQuest, "CheckFinishDailyAllQuest"};
    case GoalType::startPose: return {&quests.onStartPose, "CheckStartPose"};
    case GoalType::catBonusUpgrade_level: return {&quests.onCatLevelUp};
    case GoalType::facilityLevelUp: return {&quests.onFacilityUpgrade};
    case GoalType::tradeAny: return {&quests.onTrade, "CheckTrade"};
    case GoalType::hairBall: return {&HairBallManager::Instance()->onHairBallClick, "CheckHairBallClick"};
    case GoalType::catInteraction: return {&CatManager::Instance()->onCatInteraction, "CheckCatInteraction"};
    case GoalType::watchAd: return {&quests.onShowRewardedAd, "CheckWatchAd"};
    case GoalType::giveChuru: return {&quests.onGiveChuru, "CheckGiveChuru"};
    case GoalType::shareScreenshot: return {&quests.screenshot()->onShare, "CheckShareScreenshot"};
    case GoalType::catVisit: return {&quests.onCatVisit, "CheckCatVisit"};
    case GoalType::giveCatMeal: return {&CatMealManager::Instance()->onGiveMeal, "CheckCatMeal"};
    case GoalType::getLuckyBox: return {&quests.onOpenLuckyBox, "CheckLuckyBox"};
    case GoalType::getGoldBuff: return {&quests.onGoldBuff, "CheckGoldBuff"};
    case GoalType::getFreeChuruBox: return {&quests.onFreeChuruBox, "CheckFreeChuruBox"};
    default: return {};
  }
}

int LevelOf(std::string_view facilityKey) {
  const Ref<Facility> facility = FacilityManager::Instance()->FindFacility(facilityKey);
  // A facility that is not found counts as level 0, so the goal simply stays unmet.
  return facility ? facility->data->level : 0;
}

bool HasFavoriteCat(const Ref<Facility>& facility) { return !facility->data->favoriteCats.empty(); }

// Goals that nothing in the game raises. The main quests that ask for one are passed over and the daily draw
// leaves them out; a feature that comes to raise one takes it off this list.
constexpr GoalType UnplayableGoals[] = {
    GoalType::playGame,  // Nothing is meant to count it.
};

}  // namespace

bool QuestStatus::IsPlayable(GoalType goal) {
  return std::ranges::find(UnplayableGoals, goal) == std::end(UnplayableGoals);
}

void QuestStatus::ListenForGoal() {
  QuestManager& quests = *QuestManager::Instance();
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  const QuestData& quest = *questData;
  // A check may meet the goal, which drops the listener.
  const std::shared_ptr<Listener> owner = listener;
  // The check runs once straight after it is added, so that a state reached earlier counts without
  // waiting for the next event. `owner` may be captured by reference because `measure` is only
  // used within this call.
  const auto measure = [&owner](Action<>& hook, const std::function<void()>& check) {
    hook.Add(owner.get(), check);
    check();
  };

  if (const Counted counted = CountedGoal(quest.goalType); counted.hook) {
    // The line and the goal are copied into the listener, which outlives `counted`.
    counted.hook->Add(owner.get(), [this, line = counted.logLine, goal = quest.goalType] {
      if (line) Log::Warning(line);
      UpdateQuest();
      const Ref<ShopPopup> shop = PopupManager::Instance()->CurrentShopPopup;
      if (goal == GoalType::getLuckyBox && shop) shop->RefreshLuckyBoxUI();
    });
    // With every upgrade done the event might not come again, so the goal is met at once.
    if (quest.goalType == GoalType::facilityLevelUp && facilities->IsFacilityFullLevel()) Reach();
    return;
  }

  switch (quest.goalType) {
    case GoalType::facilityUnlock:
      facilities->onUnlockFacility.Add(owner.get(),
                                       [this](const auto& facility) { CheckFacilityUnlock(facility); });
      // Facilities unlocked earlier raise no new event, so they go through the same check now;
      // those at level 0 are turned away there.
      for (const Ref<Facility>& facility : facilities->facilities) CheckFacilityUnlock(facility->data);
      return;
    case GoalType::facilityLevelMet:
      // The level itself is the progress, not a step: a facility at level 3 reports 3.
      return measure(quests.onFacilityUpgrade, [this] { UpdateQuest(LevelOf(questData->goalParams)); });
    case GoalType::catInvite:
    case GoalType::catBonusUpgrade_cat:
      CatManager::Instance()->onInviteCat.Add(owner.get(),
                                              [this](const CatData& cat) { CheckCatInvite(cat); });
      // Both goals listen for invitations, but only `catInvite` credits the cats that are already
      // here.
      return quest.goalType == GoalType::catInvite ? CountCatsOnIsland() : CheckRoomsFull();
    case GoalType::catLevelMet: return measure(quests.onCatLevelUp, [this] { CheckCatLevel(); });
    case GoalType::getScore:
      return measure(quests.onFacilityUpgrade, [this, facilities] {
        // `goalParams` must hold the name of a ScoreType.
        UpdateQuest(facilities->ScorePoints(ParseEnum<ScoreType>(questData->goalParams).value()));
      });
    case GoalType::transferIsland:
      // Nothing is checked at the start: only a transfer made while the quest listens counts.
      return GameManager::Instance()->onTransferIsland.Add(owner.get(), [this] { CheckTransferIsland(); });
    case GoalType::favoriteCatUpgrade:
      return measure(quests.onFavoriteCatUpgrade, [this, facilities] {
        if (std::ranges::any_of(facilities->facilities, HasFavoriteCat)) Reach();
      });
    case GoalType::catHouseSpecialUpgrade:
      return measure(quests.onCatHouseSpecialUpgrade, [this, facilities] {
        const Ref<Facility> house = facilities->CatHouse();
        // A higher level also meets the goal: with a count of 2, level 3 passes.
        if (house && house->data->specialLevel >= questData->goalCount) Reach();
      });
    case GoalType::make_decoItem_recipe:
      return quests.onGetDecoRecipe.Add(owner.get(),
                                        [this](const std::string& name) { CheckDecoName(name); });
    case GoalType::make_decoItem:
      return quests.onMakeDecoItem.Add(owner.get(), [this](const std::string& name) { CheckDecoName(name); });
    case GoalType::search_decoItem: return quests.onSearchDecoResource.Add(owner.get(), [this] { Reach(); });
    case GoalType::install_decoItem: return quests.onInstallDeco.Add(owner.get(), [this] { Reach(); });
    // Their lessons report these themselves.
    case GoalType::profileTutorialComplete:
    case GoalType::friendListTutorialComplete:
    case GoalType::travelCatTutorialComplete:
    case GoalType::playGame: return;
    // A goal that falls through to here gets no listener, so no event will advance it.
    default: Log::Error(Format("QuestManager AddQuest: no such quest type: {0}", quest.goalType));
  }
}

void QuestStatus::CheckFacilityUnlock(const std::shared_ptr<FacilityData>& facility) {
  // The event and the first pass bring every facility here, so the key picks out the one wanted.
  if (facility->key != questData->goalParams || facility->level <= 0) return;
  UpdateQuest();
  Log::Warning("CheckFacilityUnlock: " + facility->key + " unlocked!");
}

bool QuestStatus::IsWanted(const CatData& cat) const {
  // "any" takes a cat of whatever type, while a named cat must be a resident.
  return questData->goalParams == Any || (cat.type == CatType::resident && cat.key == questData->goalParams);
}

void QuestStatus::CheckCatInvite(const CatData& cat) {
  Log::Warning("CheckCatInvite");
  if (IsWanted(cat)) UpdateQuest();
  // Checked even when the cat was not the wanted one, since that cat may have taken the last room.
  CheckRoomsFull();
}

// Counts from nothing, so that the same cats are not added again at every load.
void QuestStatus::CountCatsOnIsland() {
  const auto& cats = CatManager::Instance()->cats;
  const auto count =
      std::ranges::count_if(cats, [this](const Ref<Cat>& cat) { return IsWanted(*cat->data); });
  // Progress never falls: with 3 saved and 1 cat here it stays 3, and with 2 saved and 4 here it
  // becomes 4.
  UpdateQuest(std::max(questProgress, static_cast<int>(count)));
  CheckRoomsFull();
}

// A player whose house is full cannot invite anyone, and is let through.
void QuestStatus::CheckRoomsFull() {
  const SaveData& save = PlayData::MyData();
  const auto& limits = GameData::Instance().roomLimitPerSpecialLv;
  const int island = save.CurrentIslandIndex();
  // An island beyond the end of the limits has no known limit and lets nobody through. The test is
  // for equality, so only an exactly full house passes.
  if (island < std::ssize(limits) && limits[island] == std::ssize(save.ResidentCatDatas())) Reach();
}

void QuestStatus::CheckCatLevel() {
  // Stays empty when no resident matches, and then progress is left untouched. With wanted cats at
  // levels 3, 7 and 5 it ends at 7.
  std::optional<int> highest;
  for (const auto& cat : PlayData::MyData().ResidentCatDatas()) {
    if (IsWanted(*cat)) highest = std::max(highest.value_or(0), cat->level);
  }
  if (highest) UpdateQuest(*highest);
}

void QuestStatus::CheckTransferIsland() {
  Log::Warning("CheckTransferIsland");
  try {
    // An exception is logged and goes no further, so the save below happens either way.
    UpdateQuest();
  } catch (const std::exception& error) {
    AnalyticsManager::LogEvent("transferIsland_error", {{"e", std::string(error.what())}}, true);
  }
  PlayData::SaveToDisk();
}

void QuestStatus::CheckDecoName(const std::string& name) {
  // One matching name meets the whole goal, without counting.
  if (questData->goalParams == Any || questData->goalParams == name) Reach();
}

}  // namespace pt
