/*
 * Decides which step of the first play or which feature lesson runs, and keeps the state that
 * these routines share. The first play is a chain: StartTutorial picks the first step whose bit
 * the progress lacks and starts its routine, and FinishStep sets that bit and calls StartTutorial
 * again with the new progress. CompleteTutorial records the end and brings back the HUD, the
 * quests and the ads. Lessons come in through StartMiniTutorial and mark their span in
 * currentMiniTutorial with BeginLesson and EndLesson. Init must have run before a routine uses the
 * camera, the highlighter or the tap condition.
 */
#include "tutorial/TutorialManager.h"

#include <array>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "online/ads/AdManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "tutorial/Highlighter.h"
#include "ui/hud/MainUI.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/input/InputX.h"

namespace pt {
namespace {

constexpr float HudFadeSeconds = 1;

// The order here is the order of play, whatever the numeric values of the steps. A new step needs
// a place in this list and a case in StepRoutine.
constexpr std::array Steps{TutorialProgress::NotStarted,      TutorialProgress::CatVisit,
                           TutorialProgress::FacilityBuild,   TutorialProgress::UseFacilityAndReward,
                           TutorialProgress::FacilityUpgrade, TutorialProgress::CatHouseBuild,
                           TutorialProgress::CatHouseUpgrade, TutorialProgress::InviteCat,
                           TutorialProgress::NameEdit,        TutorialProgress::Complete};

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Init() {
  cam = CameraController::Instance();
  highlighter = Highlighter::Instance();
  // The condition is tested anew whenever it is awaited, so this one object serves every wait for
  // a tap.
  waitForClick.emplace([] { return InputX::GetMouseButtonDown(0); });
}

// Takes the last cat in the list and keeps it, so later arrivals do not change the choice. With no
// cats the result is null and nothing is kept, so a later call tries again.
Ref<CatAI> TutorialManager::TutorialCat() {
  const CatManager::CatList& cats = CatManager::Instance()->cats;
  if (!tutorialCat && !cats.empty()) tutorialCat = cats.back()->ai;
  return tutorialCat;
}

Ref<CatAI> TutorialManager::RandomResidentCat() {
  if (randomResidentCat) return randomResidentCat;
  // With no resident to pick, the field stays null and the next call draws again; callers have to
  // be ready for null.
  if (const Ref<Cat> cat = RandomExtensions::GetRandom(CatManager::Instance()->ResidentCats()))
    randomResidentCat = cat->ai;
  return randomResidentCat;
}

// The progress is a set of bits, one for each finished step. If it holds those of NotStarted and
// CatVisit, the loop passes over both and returns FacilityBuild. A gap counts as well: with
// FacilityBuild missing but later steps set, FacilityBuild still comes first.
TutorialProgress TutorialManager::GetNextTutorial(int tutorialProgress) {
  for (const TutorialProgress step : Steps) {
    if (tutorialProgress & static_cast<int>(step)) continue;
    Log::Warning(Format("GetNextTutorial: {0}", step));
    return step;
  }
  // Reached when all the bits are set, Complete among them. The result is then the same as when
  // just Complete is missing, so it can't tell a finished first play from one that is about to
  // finish.
  return TutorialProgress::Complete;
}

void TutorialManager::StartTutorial(int tutorialProgress) {
  MainUI::Instance()->ShowUI(false, 0);
  PlayData::AutoSave();
  const TutorialProgress next = GetNextTutorial(tutorialProgress);
  Log::Warning(Format("StartTutorial: {0}, tutorialProgress: {1}", next, tutorialProgress));
  StartRoutine(StepRoutine(next));
}

// Not a coroutine itself: it hands back the routine of the chosen step, which StartTutorial then
// starts.
Routine TutorialManager::StepRoutine(TutorialProgress step) {
  switch (step) {
    case TutorialProgress::NotStarted: return FirstStartTutorial();
    case TutorialProgress::CatVisit: return TutorialCatVisit();
    case TutorialProgress::FacilityBuild: return TutorialFacilityBuild();
    case TutorialProgress::UseFacilityAndReward: return TutorialUseFacilityAndReward();
    case TutorialProgress::FacilityUpgrade: return TutorialFacilityUpgrade();
    case TutorialProgress::CatHouseBuild: return TutorialCatHouseBuild();
    case TutorialProgress::CatHouseUpgrade: return TutorialCatHouseUpgrade();
    case TutorialProgress::InviteCat: return TutorialInviteCat();
    case TutorialProgress::NameEdit: return TutorialNameEdit();
    case TutorialProgress::Complete: return TutorialComplete();
  }
  // Only a value outside the listed steps gets here, and it yields an empty routine.
  Log::Warning(Format("cannot start tutorial: {0}", step));
  return {};
}

void TutorialManager::StartNextStep() { StartTutorial(PlayData::MyData().TutorialProgress()); }

void TutorialManager::FinishStep(TutorialProgress step) {
  // The bit must be set first, as StartNextStep reads the progress to choose. The other way round,
  // the step just finished would be chosen again.
  PlayData::SetTutorialComplete(step);
  StartNextStep();
}

void TutorialManager::ShowTopBar() { MainUI::Instance()->ShowTopUI(true, HudFadeSeconds); }

void TutorialManager::CompleteTutorial() {
  const Ref<MainUI> hud = MainUI::Instance();
  ShowTopBar();
  FacilityManager::Instance()->ShowNextUnlockableFacility();
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  AnalyticsManager::LogEvent("m_tutorial_complete", true);
  if (GameData::RemoteConfigAttendance7()) SaveData::StartAttendance7();
  // Called after the Complete bit and the attendance have been set, so that both are in place when
  // the data is saved.
  PlayData::SetSaveData();
  // An open panel brings the buttons back itself, when it closes.
  if (!IsFacilityPopupOpen() && !IsCatInfoPopupOpen()) hud->ShowUI(true, HudFadeSeconds, true);
  QuestManager::Instance()->Init();
  AdManager::Instance()->CreateAndLoadAd();
  hud->RefreshChatButton();
}

void TutorialManager::StartMiniTutorial(MiniTutorial tutorial) {
  // Lessons may be asked for in a scene where the first play never ran, and they use what Init
  // fetches.
  if (!highlighter) Init();
  switch (tutorial) {
    // The one lesson started here whose handle is kept in the manager.
    case MiniTutorial::Quest: questLesson = StartRoutine(MiniTutorialQuest()); return;
    case MiniTutorial::FacilityBuild02: StartRoutine(MiniTutorialFacilityBuild02()); return;
    case MiniTutorial::FacilityUpgrade02: StartRoutine(MiniTutorialFacilityUpgrade02()); return;
    case MiniTutorial::InviteCat02: StartRoutine(MiniTutorialInviteCat02()); return;
    case MiniTutorial::Interaction: StartRoutine(MiniTutorialInteraction()); return;
    case MiniTutorial::CatLevelBonus: StartRoutine(MiniTutorialCatLevelBonus()); return;
    case MiniTutorial::CatCostumeBonus: StartRoutine(MiniTutorialCatCostumeBonus()); return;
    case MiniTutorial::RequestReview: StartRoutine(MiniTutorialRequestReview()); return;
    case MiniTutorial::Pose: StartRoutine(MiniTutorialPose()); return;
    case MiniTutorial::FavoriteCat: StartRoutine(MiniTutorialFavoriteCat()); return;
    case MiniTutorial::Shop: StartRoutine(MiniTutorialShop()); return;
    case MiniTutorial::Costume: StartRoutine(MiniTutorialCostume()); return;
    case MiniTutorial::BuyRecipe: StartRoutine(MiniTutorialBuyRecipe()); return;
    case MiniTutorial::ResourceSearch: StartRoutine(MiniTutorialResourceSearch()); return;
    case MiniTutorial::InstallDecoItem: StartRoutine(InstallDecoItem()); return;
    case MiniTutorial::ShareScreenshot: StartRoutine(MiniTutorialShareScreenshot()); return;
    case MiniTutorial::CatInviteBonus: StartRoutine(MiniTutorialCatInviteBonus()); return;

    case MiniTutorial::OpenProfile:
    // These go through starters that ignore a request while the same lesson is running; the cases
    // above start a new routine each time.
    case MiniTutorial::OpenFriendList: StartSocialLesson(tutorial); return;
    case MiniTutorial::OpenTravelCat: StartTravelLesson(); return;
    case MiniTutorial::DailyQuest: StartRoutine(MinitutorialDailyQuest()); return;

    case MiniTutorial::None: break;
  }
  Log::Error(Format("StartMiniTutorial: not supported mini tutorial: {0}", tutorial));
}

// Overwrites whatever lesson is current, without waiting for it. BeginLessonInTurn is the one that
// waits.
void TutorialManager::BeginLesson(MiniTutorial lesson) { currentMiniTutorial = lesson; }

// Holds the caller until no lesson is marked as current, then marks this one.
Routine TutorialManager::BeginLessonInTurn(MiniTutorial lesson) {
  co_await While([this] { return IsMiniTutorial(); });
  BeginLesson(lesson);
}

// The way for a lesson to be recorded: a routine that returns before this call leaves it open, to
// be taught another time.
void TutorialManager::EndLesson(MiniTutorial lesson) {
  PlayData::SetMiniTutorialComplete(lesson);
  currentMiniTutorial = MiniTutorial::None;
}

}  // namespace pt
