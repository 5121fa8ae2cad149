// The middle of the first play: the visitor wishes for a better fishing spot and a room of its own.

#include "cat_screens/info/CatInfoPopup.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/CatHouseFacilityPopup.h"
#include "world/facilities/screens/NormalFacilityPopup.h"

namespace pt {
namespace {

// Children of the cat's checklist, which begins with its hidden template and the favourite item.
constexpr int RoomWish = 2;
// Counted from zero: the template is 0, the favourite item 1, the room 2, and so this row 3. A row
// added ahead of these moves both numbers.
constexpr int FishingSpotWish = 3;

// The check, the number put into the message and the last wait in UpgradeFishingSpot share this
// value, so they can't disagree. The event name ending in up10 spells it out separately.
constexpr int WishedLevel = 10;
// How long something stays circled for the player to look at.
constexpr float LookSeconds = 3;

// Handed to Until and LeadPastStrayScreens as a condition, so it reads the count afresh at each
// call. One room is enough.
bool HasRoom() { return FacilityManager::Instance()->CatHouseRoomCount() > 0; }

}  // namespace

// Permissions are granted one at a time, just ahead of the part that needs them: the cat's screen,
// its conditions, the facility's screen and, in UpgradeFishingSpot, the upgrade itself.
Routine TutorialManager::TutorialFacilityUpgrade() {
  AnalyticsManager::LogEvent("m_tutorial_complete_03_01_start");
  ShowTopBar();
  Log::Warning("TutorialFacilityUpgrade");
  PlayData::MyData().SetCanOpenCatInfoPopup(true);
  co_await Seconds(2);

  AnalyticsManager::LogEvent("m_tutorial_complete_03_02_startMsg");
  co_await Message("facilityupgrade0");
  AnalyticsManager::LogEvent("m_tutorial_complete_03_03_clickMsg");
  // A screen that is open already was drawn without the wishes.
  if (IsCatInfoPopupOpen()) {
    AnalyticsManager::LogEvent("m_tutorial_complete_03_04_ifpopupOpen");
    co_await LeadOutOfCatScreen();
    AnalyticsManager::LogEvent("m_tutorial_complete_03_05_ifpopupClose");
  }
  // Set after any open screen has been left and before the cat's screen is opened again, so that
  // the new one is drawn with the wishes.
  PlayData::MyData().SetCanShowInviteCondition(true);
  co_await LeadToTutorialCat();

  AnalyticsManager::LogEvent("m_tutorial_complete_03_06_popupOpen");
  co_await ShowWish("usedFacility", FishingSpotWish);
  co_await Seconds(2);
  Clear();
  Lock(CurrentCatInfoPopup(), false);
  co_await Message("facilityupgrade1");

  AnalyticsManager::LogEvent("m_tutorial_complete_03_09_clickUpMsg");
  co_await LeadOutOfCatScreen();
  AnalyticsManager::LogEvent("m_tutorial_complete_03_10_openPopup");
  co_await Seconds(1);
  PlayData::MyData().SetCanOpenFacilityInfoPopup(true);
  // Another facility's screen would leave nothing to upgrade.
  co_await LeadPastStrayScreens(
      [this] { cam->MoveTo(HighlightFacility(FishingSpot, true)); },
      [] { return IsFacilityPopupOpen() && CurrentFacilityPopup()->facility->key == FishingSpot; });

  AnalyticsManager::LogEvent("m_tutorial_complete_03_11_openfaPopup");
  co_await UpgradeFishingSpot();
  AnalyticsManager::LogEvent("m_tutorial_complete_03_22_closeFaPopup");
  Clear();
  FinishStep(TutorialProgress::FacilityUpgrade);
  AnalyticsManager::LogEvent("m_tutorial_complete_03_23_finish");
}

// Leaves the cat's screen locked; the caller unlocks it before leading the player out. The line is
// taken by value, so the coroutine keeps its own copy while it is suspended.
Routine TutorialManager::ShowWish(std::string catLine, int row) {
  Lock(CurrentCatInfoPopup());
  TutorialCatSays(catLine);
  co_await HighlightInviteCondition(row);
}

Routine TutorialManager::UpgradeFishingSpot() {
  // Null if the open screen is of another kind. The button is then null too and both circles are
  // left out, but the waits for levels 2 and 10 still run.
  const Ref<NormalFacilityPopup> facilityPopup = CurrentFacilityPopup().As<NormalFacilityPopup>();
  const Ref<SceneObject> upgradeButton =
      facilityPopup ? FindActive(facilityPopup->UpgradeListMain, "UpgradeButton") : nullptr;
  Clear();
  Lock(facilityPopup);
  co_await Seconds(1);

  // Started rather than awaited, so the hand and the wait for the upgrade don't hang on the
  // message being closed.
  StartRoutine(Message("facilityupgrade2"));
  PlayData::MyData().SetCanUpgradeFacility(true);
  const auto fishingSpotData = FacilityManager::Instance()->FindFacility(FishingSpot)->data;
  PointAt(upgradeButton);
  co_await WaitforFacilityUpgrade(FishingSpot, 2);

  AnalyticsManager::LogEvent("m_tutorial_complete_03_13_clickUpBtn");
  Clear();
  StartRoutine(Message("facilityupgrade3"));
  // Where the circled object holds words, the highlighter rings its parent instead if that takes
  // up at most six times their area: words of 100 by 20 allow a parent of up to 12000 square
  // pixels.
  if (facilityPopup) highlighter->CircleScreenPointTransform(&facilityPopup->goldText.object());
  co_await StopHighlight(LookSeconds);

  // The level may have risen while the gold was circled. At level 4 the player is told of level 10
  // and shown the button again; at 10 or above both are skipped.
  if (fishingSpotData->level < WishedLevel) {
    StartRoutine(OpenMessageAndWaitForClick(Locale::Get("tutorial.facilityupgrade4", WishedLevel),
                                            TapGuardSeconds, 0));
    PointAt(upgradeButton);
  }
  co_await WaitforFacilityUpgrade(FishingSpot, WishedLevel);

  AnalyticsManager::LogEvent("m_tutorial_complete_03_18_up10");
  Clear();
  co_await Seconds(2);
  co_await Message("facilityupgrade5");

  AnalyticsManager::LogEvent("m_tutorial_complete_03_19_clickMsg");
  StartRoutine(Message("facilityupgrade6"));
  if (facilityPopup) highlighter->CircleScreenPointTransform(facilityPopup->levelBonusObject);
  co_await StopHighlight(LookSeconds);

  Lock(facilityPopup, false);
  co_await Seconds(1);
  co_await HighlightCloseButton(facilityPopup, true);
  // Holds the routine until the screen is gone; without it the caller would log the closing and
  // finish the step with the screen still up.
  co_await While(IsFacilityPopupOpen);
}

Routine TutorialManager::TutorialCatHouseBuild() {
  ShowTopBar();
  Log::Warning("TutorialCatHouseBuild");
  co_await Seconds(2);
  // Takes back what the fishing spot step granted; TutorialCatHouseUpgrade grants it again.
  PlayData::MyData().SetCanOpenFacilityInfoPopup(false);
  co_await Seconds(1);

  AnalyticsManager::LogEvent("m_tutorial_complete_04_01_waitMsg");
  co_await Message("cathousebuild0");
  AnalyticsManager::LogEvent("m_tutorial_complete_04_02_MsgClicked");
  co_await LeadToTutorialCat();

  AnalyticsManager::LogEvent("m_tutorial_complete_04_03_catClicked");
  co_await ShowWish("beforeHouse", RoomWish);
  AnalyticsManager::LogEvent("m_tutorial_complete_04_04_showCondition");
  co_await StopHighlight(LookSeconds);

  AnalyticsManager::LogEvent("m_tutorial_complete_04_05_stopHighlight");
  Lock(CurrentCatInfoPopup(), false);
  co_await Message("cathousebuild1");
  AnalyticsManager::LogEvent("m_tutorial_complete_04_06_waitMsg");
  co_await Message("cathousebuild2");
  AnalyticsManager::LogEvent("m_tutorial_complete_04_07_waitMsg");
  co_await LeadOutOfCatScreen();

  AnalyticsManager::LogEvent("m_tutorial_complete_04_08_popupClose");
  FacilityManager::Instance()->ShowUnlockableFacility(GameConstants::CatHouse);
  co_await LeadPastStrayScreens([this] { PointAtUnlockMarker(); }, IsFacilityUnlockPopupOpen);
  AnalyticsManager::LogEvent("m_tutorial_complete_04_09_openUnlock");
  co_await LeadThroughUnlockScreen(GameConstants::CatHouse);

  AnalyticsManager::LogEvent("m_tutorial_complete_04_10_clickUnlock");
  // Marked complete before the wait below, while the next step starts after it.
  PlayData::SetTutorialComplete(TutorialProgress::CatHouseBuild);
  AnalyticsManager::LogEvent("m_tutorial_complete_04_11_finish");
  AnalyticsManager::LogEvent("m_tutorial_complete_04_cathousebuild");
  // With a duration of 5 this waits 4 seconds, so the next step begins a second before the full
  // time is up.
  co_await Seconds(facilityUnlockDuration - 1);
  StartNextStep();
}

Routine TutorialManager::TutorialCatHouseUpgrade() {
  ShowTopBar();
  Log::Warning("TutorialCatHouseUpgrade");
  PlayData::MyData().SetCanOpenFacilityInfoPopup(true);

  // Repeats from the message until there is a room. If one exists at the start, the step finishes
  // at once.
  while (!HasRoom()) {
    co_await Message("cathouseupgrade0");
    // The tap that closed the message may have opened the house.
    co_await LeadPastStrayScreens([this] { cam->MoveTo(HighlightFacility(GameConstants::CatHouse, true)); },
                                  [] { return IsFacilityPopupOpen() || HasRoom(); });
    Clear();
    // Another facility's screen gives null here: nothing is locked or pointed at, the wait below
    // lasts until it is closed, and the loop asks again.
    if (const Ref<CatHouseFacilityPopup> house = CurrentFacilityPopup().As<CatHouseFacilityPopup>()) {
      Lock(house);
      PointAtRoomButton(house);
      co_await Until(HasRoom);
      co_await HighlightCloseButton(house, true);
    }
    co_await While(IsFacilityPopupOpen);
  }
  Clear();
  FinishStep(TutorialProgress::CatHouseUpgrade);
  AnalyticsManager::LogEvent("m_tutorial_complete_05_cathouseupgrade");
}

}  // namespace pt
