/*
 * Runs the action that a quest names in its data. StartQuestAction looks the name up in a fixed
 * table, whose entries mostly start a mini tutorial and otherwise refill something, start the
 * daily quests or ask for consent. The found function is handed to After and not called on the
 * spot.
 */
#include "quests/QuestManager.h"

#include "cats/hairballs/HairBallManager.h"
#include "cats/interaction/CatInteractionManager.h"
#include "cats/meals/CatMealManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "online/consent/ConsentManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "tutorial/TutorialManager.h"

namespace pt {
namespace {

constexpr int FreshHairBalls = 8;

// The lesson is a template argument so that each instance is a plain function without parameters,
// as the table's `run` needs.
template <MiniTutorial lesson>
void Teach() {
  TutorialManager::Instance()->StartMiniTutorial(lesson);
}

// For a quest whose goal is the lesson itself, which the player may have had already.
template <MiniTutorial lesson, GoalType goal>
void TeachAsGoal() {
  Teach<lesson>();
  const auto quest = PlayData::MyData().MainQuest();
  // Starting the lesson is not enough when it is already complete, so the quest is given its full
  // goal count here. The goal is compared because the main quest may be absent or may be a
  // different one, which must not be advanced.
  if (PlayData::IsMiniTutorialComplete(lesson) && quest && quest->GetGoalType() == goal) {
    quest->UpdateQuest(quest->questData->goalCount);
  }
}

void InteractionTutorial() {
  Teach<MiniTutorial::Interaction>();
  CatInteractionManager::Instance()->Init();
}

void ATTRequest() {
  if (Runtime::IsDebugBuild()) Log::Info("---ATTRequest");
  ConsentManager::ShowATTRequestPopup();
}

// `run` is a bare function pointer, so a lambda in the table cannot capture anything; it has to
// fetch its manager when it runs.
struct QuestAction {
  std::string_view name;
  void (*run)();
};

// The quest table names these, odd spellings included.
constexpr QuestAction QuestActions[] = {
    {"DoNothing", [] {}},
    {"QuestTutorial", Teach<MiniTutorial::Quest>},
    {"FacilityBuildTutorial02", Teach<MiniTutorial::FacilityBuild02>},
    {"FacilityUpgradeTutorial02", Teach<MiniTutorial::FacilityUpgrade02>},
    {"InivteCatTutorial02", Teach<MiniTutorial::InviteCat02>},
    {"InteractionTutorial", InteractionTutorial},
    {"ResetHairBall", [] { HairBallManager::Instance()->MakeHairBall(FreshHairBalls); }},
    {"ResetCatMeal", [] { CatMealManager::Instance()->ResetRemainTime(); }},
    {"ShopTutorial", Teach<MiniTutorial::Shop>},
    {"CostumeTutorial", Teach<MiniTutorial::Costume>},
    {"ShareScreenshotTutorial", Teach<MiniTutorial::ShareScreenshot>},
    {"CatInviteBonusTutorial", Teach<MiniTutorial::CatInviteBonus>},
    {"StartDailyQuest", [] { QuestManager::Instance()->StartDailyQuest(); }},
    {"CatLevelBonusTutorial", Teach<MiniTutorial::CatLevelBonus>},
    {"CatCostumeBonusTutorial", Teach<MiniTutorial::CatCostumeBonus>},
    {"PoseTutorial", Teach<MiniTutorial::Pose>},
    {"RequestReviewTutorial", Teach<MiniTutorial::RequestReview>},
    {"favoriteCatUpgradeTutorial", Teach<MiniTutorial::FavoriteCat>},
    {"BuyRecipeTutorial", Teach<MiniTutorial::BuyRecipe>},
    {"ResourceSearchTutorial", Teach<MiniTutorial::ResourceSearch>},
    {"InstallDecoItem", Teach<MiniTutorial::InstallDecoItem>},
    {"OpenProfile", TeachAsGoal<MiniTutorial::OpenProfile, GoalType::profileTutorialComplete>},
    {"OpenFriendList", TeachAsGoal<MiniTutorial::OpenFriendList, GoalType::friendListTutorialComplete>},
    {"OpenTravelCat", TeachAsGoal<MiniTutorial::OpenTravelCat, GoalType::travelCatTutorialComplete>},
    {"ATTRequest", ATTRequest},
};

// The match is exact, including case, and an unknown name gives null.
const QuestAction* FindAction(std::string_view name) {
  const auto found = std::ranges::find(QuestActions, name, &QuestAction::name);
  return found == std::end(QuestActions) ? nullptr : found;
}

}  // namespace

void QuestManager::StartQuestAction(std::string_view actionName) {
  // An unknown name is passed over without a log line.
  if (const QuestAction* action = FindAction(actionName)) After(0, action->run);
}

}  // namespace pt
