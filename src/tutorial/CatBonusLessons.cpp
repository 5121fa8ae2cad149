// The lessons on a cat's gold bonus, on poses and on favourite cats, and the request for a review.

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/poses/CatPoseUI.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteraction.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "quests/screens/QuestPopup.h"
#include "shop/rewards/RewardPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FavoriteCatList.h"
#include "world/facilities/screens/FavoriteCatSelectPopup.h"
#include "world/facilities/screens/NormalFacilityPopup.h"

namespace pt {
namespace {

constexpr int PoseLevel = 10;
constexpr char PoseTarget[] = "Bip001 Spine2";
constexpr float RaisedBottomMargin = 1200;

// The cat screen, while it shows a cat on the island: a screen of a record alone has none, and one on its way
// out is as good as closed.
Ref<CatInfoPopup> CatScreen() {
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  return screen && !screen->isClosing() && screen->cat ? screen : nullptr;
}

Ref<CatInfoPopup> ResidentCatScreen() {
  const Ref<CatInfoPopup> screen = CatScreen();
  return screen && screen->cat->data->type == CatType::resident ? screen : nullptr;
}

bool IsCameraInEvent() {
  const Ref<CameraController> camera = CameraController::Find();
  return camera && camera->cameraMode == CameraController::CameraMode::eventCam;
}

bool HasLevelTenCat() {
  return std::ranges::any_of(CatManager::Instance()->ResidentCats(),
                             [](const Ref<Cat>& cat) { return cat && cat->data->level >= PoseLevel; });
}

// The screen that a lesson held may have been closed meanwhile by other means.
void Release(const Ref<CatInfoPopup>& screen) {
  if (!screen) return;
  screen->preventClose = false;
  screen->EnableChangeCatButton(true);
  screen->EnableChangePopupButton(true);
}

}  // namespace

Routine TutorialManager::MiniTutorialCatLevelBonus() {
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::CatLevelBonus)) co_return;
  BeginLesson(MiniTutorial::CatLevelBonus);
  co_await Until([] { return static_cast<bool>(ResidentCatScreen()); });
  Ref<CatInfoPopup> screen = ResidentCatScreen();
  screen->preventClose = true;
  screen->EnableChangeCatButton(false);
  screen->EnableChangePopupButton(false);
  highlighter->CircleScreenPointTransform(FindActive(&screen->object(), "LevelBonusText"));
  co_await Seconds(1.5f);
  co_await Message("catGoldBonus_level");
  Clear();
  const std::shared_ptr<CatData> currentCatData = screen ? screen->cat->data : nullptr;
  const int tempCatXp = currentCatData ? currentCatData->xp : 0;
  if (screen) highlighter->CircleScreenPointTransform(&screen->levelUpButton.object());
  Release(screen);
  EndLesson(MiniTutorial::CatLevelBonus);
  co_await Until([&] { return !CatScreen() || !currentCatData || currentCatData->xp > tempCatXp; });
  Clear();
}

Routine TutorialManager::MiniTutorialCatCostumeBonus() {
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::CatCostumeBonus)) co_return;
  BeginLesson(MiniTutorial::CatCostumeBonus);
  co_await Until([] { return static_cast<bool>(ResidentCatScreen()); });
  Ref<CatInfoPopup> screen = ResidentCatScreen();
  screen->preventClose = true;
  screen->EnableChangeCatButton(false);
  screen->EnableChangePopupButton(false);
  highlighter->CircleScreenPointTransform(FindActive(&screen->object(), "CostumeBonusText"));
  co_await Seconds(1.5f);
  co_await Message("catGoldBonus_costume");
  Clear();
  if (screen) screen->preventClose = false;
  co_await Seconds(1);
  Clear();
  Release(screen);
  EndLesson(MiniTutorial::CatCostumeBonus);
}

Routine TutorialManager::MiniTutorialRequestReview() {
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::RequestReview)) co_return;
  BeginLesson(MiniTutorial::RequestReview);
  co_await Until(*waitForClick);
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (IsQuestPopupOpen()) CurrentQuestPopup()->Close();
  if (const Ref<RewardPopup> reward = popups->CurrentRewardPopup) reward->Close();
  co_await Seconds(1);
  popups->Confirm(Locale::Get("ui.tutorial.reviewTitle"), Locale::Get("ui.tutorial.reviewMessage"),
                  Locale::Get("ui.btn.review"), Locale::Get("ui.btn.no"), {this, [] { OpenReviewURL(); }});
  // Whatever the answer, it has been asked.
  EndLesson(MiniTutorial::RequestReview);
}

// Runs in full each time its quest starts it, whatever the completed list says.
Routine TutorialManager::MiniTutorialPose() {
  BeginLesson(MiniTutorial::Pose);
  bool canStartTutorial = false;
  if (!HasLevelTenCat()) {
    Log::Warning("!!!no cat with level 10!");
    co_await Until(HasLevelTenCat);
  }
  Ref<CatAI> ai;
  Ref<Cat> cat;
  // A star that is busy while its screen waits for it finishes what it is doing, but starts nothing new: the
  // player waits for one ride, not for one after another.
  Ref<CatAI> held;
  const auto letGo = [&] {
    if (held) std::exchange(held, nullptr)->facilityEnabled = true;
  };
  while (!canStartTutorial) {
    co_await Until([] { return static_cast<bool>(CatScreen()); });
    CatScreen()->EnableChangeCatButton(false);
    cat = CatScreen()->cat;
    if (held && held != cat->ai) letGo();
    if (cat->data->level < PoseLevel) {
      co_await Message("pose.catwrong");
      co_await While([] { return static_cast<bool>(CatScreen()); });
      continue;
    }
    if (!cat->ai->CanInteraction()) {
      held = cat->ai;
      held->facilityEnabled = false;
      // The message asks the player to wait, so it waits with them and makes way once the star is free,
      // rather than waiting for a tap that its words never ask for.
      const RoutineHandle telling = StartRoutine(Message("pose.catbusy"));
      co_await Until([&] { return !CatScreen() || (cat && cat->ai->CanInteraction()); });
      if (telling) {
        telling.Stop();
        if (messageBox && !messageBox->isClosing()) messageBox->Close(0);
      }
      if (!CatScreen()) letGo();
      continue;
    }
    ai = cat->ai;
    if (cat->data->poseDatas.empty()) {
      const Ref<CatInfoPopup> screen = CatScreen();
      if (const Ref<Widget> slot = screen ? screen->poseUI->FirstPoseSlot() : nullptr)
        highlighter->CircleScreenPointTransform(&slot->object());
      co_await Until([&] { return !CatScreen() || !cat || !cat->data->poseDatas.empty(); });
      Clear();
      if (!CatScreen()) letGo();
      if (!cat || cat->data->poseDatas.empty()) continue;
    }
    // The pose just learned is shown on its own screen first; what to do next is said once it is closed.
    co_await While([] { return PopupManager::Instance()->IsRewardPopupOpen(); });
    co_await Message("pose.catpose1");
    if (!CatScreen()) letGo();
    if (!cat) continue;
    highlighter->HighlightCat(*cat, PoseTarget, true);
    const auto state = [&] { return ai ? ai->catInteraction->interActionState : InteractionState::none; };
    co_await Until([&] { return !cat || state() == InteractionState::start || !ai->CanInteraction(); });
    if (!CatScreen()) letGo();
    if (!cat || state() != InteractionState::start) continue;
    ai->facilityEnabled = false;
    canStartTutorial = true;
    co_await NextFrame();
  }
  Clear();
  const Ref<CatInfoPopup> screen = CatScreen();
  if (screen) {
    screen->EnableChangePopupButton(false);
    screen->EnableChangeCatButton(false);
    screen->preventClose = true;
  }
  co_await OpenMessageAndWaitForClickWithMargin(Locale::Get("tutorial.pose.catpose2"), 0, RaisedBottomMargin,
                                                TapGuardSeconds, 0);
  if (screen) highlighter->CircleScreenPointTransform(FirstPoseToPlay(screen));
  co_await Until(
      [&] { return !ai || ai->catInteraction->interActionState == InteractionState::pose || !screen; });
  co_await OpenMessageAndWaitForClickWithMargin(Locale::Get("tutorial.pose.complete"), 0, RaisedBottomMargin,
                                                TapGuardSeconds, 0);
  Clear();
  Release(screen);
  if (ai) ai->facilityEnabled = true;
  EndLesson(MiniTutorial::Pose);
}

Ref<SceneObject> TutorialManager::FirstPoseToPlay(Ref<CatInfoPopup> screen) {
  if (!screen) return nullptr;
  const auto rows = screen->poseInteractionList->GetList();
  return rows.empty() ? nullptr : Ref<SceneObject>(&rows.front()->object());
}

Routine TutorialManager::MiniTutorialFavoriteCat() {
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::FavoriteCat)) co_return;
  BeginLesson(MiniTutorial::FavoriteCat);
  PlayData::MyData().SetCanAddFavoriteCat(false);
  // At a start the island's opening flight has the camera, which would not turn to the fishing spot.
  co_await While([] { return IsQuestPopupOpen() || IsCameraInEvent(); });
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  const Ref<Facility> fishingSpot = facilities->FindFacility(FishingSpot);
  if (!fishingSpot) co_return EndLesson(MiniTutorial::FavoriteCat);
  if (!cam) Init();
  cam->MoveTo(HighlightFacility(FishingSpot, true));
  co_await NextFrame();
  const auto isShown = [&] {
    const Ref<FacilityBasePopup> screen = CurrentFacilityPopup();
    return screen && !screen->isClosing() && screen->facility == fishingSpot;
  };
  co_await Until(isShown);
  Clear();
  const Ref<NormalFacilityPopup> currentFacilityPopup = CurrentFacilityPopup().As<NormalFacilityPopup>();
  if (!currentFacilityPopup) {
    PlayData::MyData().SetCanAddFavoriteCat(true);
    co_return EndLesson(MiniTutorial::FavoriteCat);
  }
  currentFacilityPopup->preventClose = true;
  currentFacilityPopup->EnableChangeFacilityButton(false);
  highlighter->CircleScreenPointPosition(
      currentFacilityPopup->FavoriteCatLock()->GetComponent<Widget>()->ScreenPosition());
  co_await Seconds(2);
  PlayData::MyData().SetCanAddFavoriteCat(true);
  if (!currentFacilityPopup) co_return EndLesson(MiniTutorial::FavoriteCat);
  currentFacilityPopup->UpdateDisplay();
  const auto rows = currentFacilityPopup->favoriteCatList->GetList();
  const Ref<FavoriteCatListItem> addFavoriteCatButton = rows.empty() ? nullptr : rows.front();
  if (addFavoriteCatButton) addFavoriteCatButton->SetInteractable(false);
  // The lock that the ring marked has given way to the slots: a ring left there would mark nothing while the
  // message is read. It comes back on the first slot.
  Clear();
  co_await Message("favoriteCat");
  if (addFavoriteCatButton) {
    highlighter->CircleScreenPointTransform(&addFavoriteCatButton->object());
    addFavoriteCatButton->SetInteractable(true);
  }
  const Ref<PopupManager> popups = PopupManager::Instance();
  co_await Until([&] { return popups->IsFavoriteCatSelectPopupOpen() || !currentFacilityPopup; });
  Clear();
  if (const Ref<FavoriteCatSelectPopup> currentCatSelectPopup = popups->CurrentFavoriteCatSelectPopup) {
    currentCatSelectPopup->UpdateCancelButton(false);
    const auto choices = currentCatSelectPopup->catList->GetList();
    if (!choices.empty()) highlighter->CircleScreenPointTransform(&choices.front()->object());
    co_await Until([&] { return !currentCatSelectPopup || currentCatSelectPopup->selected != nullptr; });
    Clear();
    if (currentCatSelectPopup)
      highlighter->CircleScreenPointTransform(&currentCatSelectPopup->confirmButton.object());
    co_await While([&] { return popups->IsFavoriteCatSelectPopupOpen(); });
  }
  Clear();
  if (currentFacilityPopup) {
    currentFacilityPopup->preventClose = false;
    currentFacilityPopup->EnableChangeFacilityButton(true);
  }
  EndLesson(MiniTutorial::FavoriteCat);
}

}  // namespace pt
