// The lessons of the first three quests. Each goes from the quest screen to the deed, and back for the
// reward.

#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MarinaSlotData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"
#include "quests/screens/QuestPopup.h"
#include "shop/rewards/RewardPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/UnlockFacilityUI.h"
#include "world/facilities/screens/FacilityUnlockPopup.h"
#include "world/facilities/screens/NormalFacilityPopup.h"
#include "world/marina/MarinaFacilityPopup.h"

namespace pt {
namespace {

// The facility's key, used both to look it up and to tell whether the open screen is its own.
constexpr char Scratcher[] = "scratcher";
constexpr int ScratcherGoal = 10;
constexpr float QuestReadingSeconds = 3;

// None when there is no main quest, so IsRewardWaiting is then false.
QuestPhase MainQuestPhase() {
  const auto quest = PlayData::MyData().MainQuest();
  return quest ? quest->questPhase : QuestPhase::None;
}

bool IsRewardWaiting() { return MainQuestPhase() == QuestPhase::WaitForReward; }

// Level 0 stands for not yet built. At level 4 the scratcher is built but not grown; at 10 it is
// both.
int ScratcherLevel() { return FacilityManager::Instance()->FindFacility(Scratcher)->data->level; }
bool IsScratcherBuilt() { return ScratcherLevel() > 0; }
bool IsScratcherGrown() { return ScratcherLevel() >= ScratcherGoal; }

// Looks at the first slot only. Any phase but Idle counts, so a visit that has moved on past its
// start still passes.
bool IsVisitStarted() { return PlayData::MyData().CatVisits().at(0)->phase != CatVisitPhase::Idle; }

}  // namespace

// The condition may be empty, and is then left out. If one is given, this can end without the
// quest screen being open, so callers that need the screen pass {}.
Routine TutorialManager::LeadToQuestScreen(Condition isNeedless) {
  // The screen of a facility or a cat hides the HUD, and the button with it.
  co_await LeadPastStrayScreens([this] { CircleHudButton(QuestButton); },
                                [&] { return IsQuestPopupOpen() || (isNeedless && isNeedless()); });
  Clear();
}

// The quest is read first; a player who then leaves the screen open is shown the way out.
Routine TutorialManager::LeadOutOfQuestScreen(Condition isNeedless) {
  // Already true when the quest screen isn't open, so this can be called without checking first.
  // Suppose the screen is open from second 20: a player who closes it at 21.5 sees no hint, while
  // one who still has it open at 23 is shown the close button.
  const auto isDone = [&] { return !IsQuestPopupOpen() || (isNeedless && isNeedless()); };
  const double shownAt = Time::UnscaledSinceStart();
  co_await Until([&] { return isDone() || Time::UnscaledSinceStart() - shownAt >= QuestReadingSeconds; });
  if (isDone()) co_return;
  co_await HighlightCloseButton(CurrentQuestPopup(), true);
  co_await Until(isDone);
  Clear();
}

Routine TutorialManager::ClaimRewardAndEndLesson(MiniTutorial lesson) {
  co_await LeadToQuestScreen({});
  // The screen fills its list in its first frame.
  const auto rewardButton = [] { return FindActive(&CurrentQuestPopup()->object(), "rewardBtn"); };
  // Over at once if no reward is waiting. Closing the screen ends it too, since the button is
  // looked up through the current quest popup.
  co_await KeepPointing(rewardButton, [] { return !IsRewardWaiting() || !IsQuestPopupOpen(); });
  co_await CloseScreensAndEndLesson(lesson);
}

Routine TutorialManager::CloseScreensAndEndLesson(MiniTutorial lesson) {
  // Either screen may already be gone, closed by the player, so each is closed only if it is
  // there.
  if (IsQuestPopupOpen()) CurrentQuestPopup()->Close();
  if (const Ref<RewardPopup> reward = PopupManager::Instance()->CurrentRewardPopup) reward->Close();
  co_await Seconds(1);
  EndLesson(lesson);
}

Routine TutorialManager::MiniTutorialQuest() {
  BeginLesson(MiniTutorial::Quest);
  // With the reward already waiting, the visit has been made: the steps below are skipped and the
  // lesson goes straight to the claim.
  co_await LeadToQuestScreen(IsRewardWaiting);
  // Relies on the order of the QuestPhase values: the phases up to Started still have the visit
  // ahead of them.
  if (MainQuestPhase() <= QuestPhase::Started) {
    co_await LeadOutOfQuestScreen({});
    co_await LeadPastStrayScreens(
        [this] { cam->MoveTo(HighlightFacility(GameConstants::Marina, true)); },
        [] { return static_cast<bool>(CurrentFacilityPopup().As<MarinaFacilityPopup>()); });

    const Ref<FacilityBasePopup> marina = CurrentFacilityPopup();
    Clear();
    Lock(marina);
    // Keeps the player on the marina's screen, as the steps below hold on to this popup and its
    // button.
    marina->EnableChangeFacilityButton(false);
    co_await Seconds(0.1f);
    co_await HighlightUIByName(marina, "actionBtn", true);
    co_await Until(IsVisitStarted);

    co_await HighlightCloseButton(marina, true);
    co_await While(IsFacilityPopupOpen);
    Clear();
  }
  co_await ClaimRewardAndEndLesson(MiniTutorial::Quest);
}

Routine TutorialManager::MiniTutorialFacilityBuild02() {
  BeginLesson(MiniTutorial::FacilityBuild02);
  // Not for its record: a lesson that was cut off with only the reward left to claim never gets one.
  co_await questLesson;

  if (!IsScratcherBuilt()) co_await LeadToQuestScreen([] { return IsRewardWaiting() || IsScratcherBuilt(); });
  // Returns at once if the scratcher stands or the quest screen was never opened.
  co_await LeadOutOfQuestScreen(IsScratcherBuilt);
  if (!IsScratcherBuilt()) {
    PointAtUnlockMarker();
    // The next tap depends on how far the player is: the upgrade button while the unlock screen is
    // open, otherwise the marker that leads to it.
    const auto nextTap = [] {
      if (const Ref<FacilityUnlockPopup> screen = CurrentFacilityUnlockPopup())
        return FindActive(&screen->object(), "UpgradeButton");
      return MainUI::Instance()->unlockFacilityUI->object().child(0);
    };
    co_await KeepPointing(nextTap, [] { return IsFacilityPopupOpen() || IsScratcherBuilt(); });
    // Pointing also stops when a facility screen opens, which doesn't yet mean that the scratcher
    // is built.
    co_await Until(IsScratcherBuilt);
  }
  co_await ClaimRewardAndEndLesson(MiniTutorial::FacilityBuild02);
}

Routine TutorialManager::MiniTutorialFacilityUpgrade02() {
  BeginLesson(MiniTutorial::FacilityUpgrade02);
  co_await LeadToQuestScreen(IsRewardWaiting);
  const std::string scratcherKey = Scratcher;
  // The open check comes first, as the popup is dereferenced right after it.
  const auto isOnScratcher = [&] {
    return IsFacilityPopupOpen() && CurrentFacilityPopup()->facility->key == scratcherKey;
  };

  // One pass for each visit to the screen. A player who closes it at level 6 is led back to the
  // scratcher; at level 10 the loop ends, and one who starts there skips it.
  while (!IsScratcherGrown()) {
    co_await LeadOutOfQuestScreen({});
    // The HUD's suggestion upgrades it without its screen.
    co_await LeadPastStrayScreens([&] { cam->MoveTo(HighlightFacility(scratcherKey, true)); },
                                  [&] { return isOnScratcher() || IsScratcherGrown(); });
    // The step before also ends when the goal is met from the HUD, perhaps with no screen open or
    // another one, and then there is nothing to point at.
    if (const Ref<NormalFacilityPopup> screen = CurrentFacilityPopup().As<NormalFacilityPopup>();
        screen && isOnScratcher()) {
      screen->EnableChangeFacilityButton(false);
      const Ref<SceneObject> button = FindActive(screen->UpgradeListMain, "UpgradeButton");
      if (button) Log::Warning(Format("button: {0}", button->path()));
      PointAt(button);
    }
    co_await Until([] { return IsScratcherGrown() || !IsFacilityPopupOpen(); });
    Clear();
  }
  // The reward is claimed on the quest screen, which lies under this one.
  if (IsFacilityPopupOpen()) co_await HighlightCloseButton(CurrentFacilityPopup(), true);
  // Passes straight through if no facility screen is open.
  co_await While(IsFacilityPopupOpen);
  Clear();
  co_await ClaimRewardAndEndLesson(MiniTutorial::FacilityUpgrade02);
}

}  // namespace pt
