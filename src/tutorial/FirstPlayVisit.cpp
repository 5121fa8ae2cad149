// The first play begins: a cat arrives by boat, tries the fishing spot that the player builds, and leaves a
// gift.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "world/camera/CameraController.h"
#include "world/drops/WorldDrop.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float RemarkSeconds = 3;
constexpr float LookAroundSeconds = 3;

}  // namespace

// Holds back the start event until analytics has finished starting, and chooses the number format
// before the first step is finished. The canvas overlay is hidden here and only shown again in
// TutorialCatVisit.
Routine TutorialManager::FirstStartTutorial() {
  if (Runtime::IsDebugBuild()) Log::Warning("Starting Tutorial...");
  MainUI::Instance()->ShowCanvasOverlay(false);
  co_await While(AnalyticsManager::IsStarting);
  AnalyticsManager::LogEvent("m_tutorial_start", true);
  Log::Warning(Format("###m_tutorial_start at {0}", Time::UnscaledSinceStart()));

  const bool useAlphabet = GameData::RemoteConfigUseNumberFormatAlphabet();
  if (Runtime::IsDebugBuild()) Log::Info(Format("[A/B Test] UseNumberFormatAlphabet: {0}", useAlphabet));
  PlayData::MyData().SetNumberFormatMode(useAlphabet ? NumberFormatMode::Alphabet : NumberFormatMode::Auto);
  FinishStep(TutorialProgress::NotStarted);
}

Routine TutorialManager::TutorialCatVisit() {
  // The cat is not spawned until the save has loaded and local saving is no longer restricted.
  co_await Until(
      [] { return PlayData::flags().isDataLoadedSuccesful && !PlayData::flags().isLocalSaveRestricted; });
  Log::Warning("TutorialCatVisit");
  MainUI::Instance()->ShowCanvasOverlay(false);
  CatManager::Instance()->SpawnTutorialCat();
  // Keeps the new cat to the walkable areas until WatchCatFishing opens all areas to it, so it has
  // to follow the spawn.
  TutorialCat()->SetAreaMask(GameData::Instance().WalkableAreaMask);
  // The default position is set only after the camera's event sequence is over, so that the two
  // don't compete for the camera.
  co_await While([this] { return cam->onEventSequence; });

  cam->SetNormalCamDefaultPosition();
  MainUI::Instance()->ShowCanvasOverlay(true);
  FacilityManager::Instance()->HideNextUnlockableFacility();
  PlayData::MyData().SetCanOpenCatInfoPopup(true);
  co_await LeadToTutorialCat();

  TutorialCatSays("visit", true);
  Lock(CurrentCatInfoPopup());
  std::vector<Routine> welcome;
  for (const char* key : {"visit0", "visit1", "visit2"}) welcome.push_back(Message(key));
  welcome.push_back(HighlightCloseButton(CurrentCatInfoPopup(), true));
  // The three messages and the hint at the close button run as one sequence beside this routine,
  // which itself only watches whether the cat's screen is open. Closing the screen after the first
  // message therefore skips the rest.
  const RoutineHandle welcoming = StartRoutine(SequentialRoutine(std::move(welcome)));
  co_await While(IsCatInfoPopupOpen);

  // Stopped before the clearing, or the sequence could put up its next message afterwards.
  welcoming.Stop();
  Clear();
  FinishStep(TutorialProgress::CatVisit);
  AnalyticsManager::LogEvent("m_tutorial_complete_00_catvisit");
}

Routine TutorialManager::TutorialFacilityBuild() {
  ShowTopBar();
  Log::Warning("TutorialFacilityBuild");
  Clear();
  FacilityManager::Instance()->ShowUnlockableFacility(FishingSpot);
  // The marker is pointed at again whenever a stray screen has been dealt with, until the unlock
  // screen is open.
  co_await LeadPastStrayScreens([this] { PointAtUnlockMarker(); }, IsFacilityUnlockPopupOpen);
  co_await LeadThroughUnlockScreen(FishingSpot);
  FinishStep(TutorialProgress::FacilityBuild);
  AnalyticsManager::LogEvent("m_tutorial_complete_01_facilitybuild");
}

// Runs the remark, the fishing and the gift in order. The reset comes before the first wait, so
// that flags left from an earlier run of this step can't satisfy the waits for the gift.
Routine TutorialManager::TutorialUseFacilityAndReward() {
  AnalyticsManager::LogEvent("m_tutorial_complete_02_01_start");
  ShowTopBar();
  ResetTutorialUseFacilityAndReward();
  co_await Seconds(facilityUnlockDuration);

  AnalyticsManager::LogEvent("m_tutorial_complete_02_02_waitUnlock");
  OpenMessage(Locale::Get("tutorial.facility0"), RemarkSeconds);
  AnalyticsManager::LogEvent("m_tutorial_complete_02_03_clickMsg");
  co_await LeadOutOfCatScreen();
  co_await WatchCatFishing();
  co_await OpenFirstGift();

  AnalyticsManager::LogEvent("m_tutorial_complete_02_11_getReward");
  Clear();
  // The gift has been paid, so it must not be offered again if the game ends while it is being admired.
  PlayData::SetTutorialComplete(TutorialProgress::UseFacilityAndReward);
  PlayData::AutoSave();
  // Completion is already recorded and saved, so what remains is to let the player close the
  // reward and then start the next step.
  co_await Until([this] { return firstTimeRewardPopupClosed; });
  StartNextStep();
  AnalyticsManager::LogEvent("m_tutorial_complete_02_12_finish");
}

// Puts the step back to its start: the gift box can't be opened until OpenFirstGift allows it,
// while the cat's screen can be, since the lesson leads there.
void TutorialManager::ResetTutorialUseFacilityAndReward() {
  firstTimeOpenedReward = false;
  firstTimeRewardPopupClosed = false;
  PlayData::MyData().SetCanOpenRewardBox(false);
  PlayData::MyData().SetCanOpenCatInfoPopup(true);
  TutorialCat()->TutorialNotUseFacility();
  FacilityManager::Instance()->HideNextUnlockableFacility();
}

Routine TutorialManager::WatchCatFishing() {
  const Ref<CatAI> cat = TutorialCat();
  co_await While([cat] { return cat->IsBusy(); });
  AnalyticsManager::LogEvent("m_tutorial_complete_02_04_waitcatNotBusy");
  // Started beside this routine rather than awaited, because the player is guided while the cat is
  // fishing.
  StartRoutine(cat->TutorialUseFacility());
  cat->SetAreaMask(Navigation::AllAreas);
  // Compares with the exact name of the animation state; renaming that state would leave the step
  // waiting here.
  co_await Until([cat] { return cat->animator->animator->stateName() == "sit_facility_fishing"; });

  AnalyticsManager::LogEvent("m_tutorial_complete_02_05_waitFishing");
  co_await LeadToTutorialCat();
  AnalyticsManager::LogEvent("m_tutorial_complete_02_06_catinfoPopup");
  Lock(CurrentCatInfoPopup());
  co_await Seconds(1);
  co_await Message("focuscamera0");
  // The drag that this message asks for turns the view as it puts the message away.
  OpenMessage(Locale::Get("tutorial.focuscamera1"), 0);
  // Kept in a local so that the close below reaches this very message, whatever messageBox refers
  // to by then.
  const Ref<MessagePopup> lookAround = messageBox;
  co_await Seconds(TapGuardSeconds);
  co_await Until(*waitForClick);
  // The player's own tap or drag may have closed the message already, so it is closed here only if
  // it is still up.
  if (lookAround && !lookAround->isClosing()) lookAround->Close(0);

  AnalyticsManager::LogEvent("m_tutorial_complete_02_07_clickRotMsg");
  // Unlocked before the pause, which gives the player three seconds to look around.
  Lock(CurrentCatInfoPopup(), false);
  co_await Seconds(LookAroundSeconds);

  AnalyticsManager::LogEvent("m_tutorial_complete_02_08_waitRotate");
  // The animation is marked as finished from here, once the looking around is over, and only then
  // is the end of the facility's use waited for.
  cat->animator->aniFinished = true;
  Log::Warning("!!!waiting for firstTimeUsedFacility");
  co_await Until([this] { return firstTimeUsedFacility; });
  AnalyticsManager::LogEvent("m_tutorial_complete_02_09_endFish");
  Log::Warning("firstTimeUsedFacility, ResetTutorialCatThink");
}

Routine TutorialManager::OpenFirstGift() {
  Log::Warning("TutorialReward");
  Clear();
  co_await Message("reward0");

  AnalyticsManager::LogEvent("m_tutorial_complete_02_10_rewardMsg");
  // The box is asked for once the cat's screen is out of the way and the box may be opened, so that a tap on
  // it opens it.
  co_await LeadOutOfCatScreen();
  if (const Ref<WorldDrop> gift = FindOfType<WorldDrop>()) {
    PointAndFlyTo(&gift->object());
    PlayData::MyData().SetCanOpenRewardBox(true);
  }
  // Not awaited, so that opening the box ends the step even while the message is still up; the
  // caller clears the screen afterwards.
  StartRoutine(Message("reward1"));
  co_await Until([this] { return firstTimeOpenedReward; });
}

}  // namespace pt
