// The middle of the first play: the visitor wishes for a better fishing spot and a room of its own.

#include "cat_screens/info/CatInfoPopup.h"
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
constexpr int FishingSpotWish = 3;

constexpr int WishedLevel = 10;
// How long something stays circled for the player to look at.
constexpr float LookSeconds = 3;

bool HasRoom() { return FacilityManager::Instance()->CatHouseRoomCount() > 0; }

}  // namespace

Routine TutorialManager::TutorialFacilityUpgrade() {
  LogFunnel("03_01_start");
  ShowTopBar();
  Log::Warning("TutorialFacilityUpgrade");
  PlayData::MyData().SetCanOpenCatInfoPopup(true);
  co_await Seconds(2);

  LogFunnel("03_02_startMsg");
  co_await Message("facilityupgrade0");
  LogFunnel("03_03_clickMsg");
  // A screen that is open already was drawn without the wishes.
  if (IsCatInfoPopupOpen()) {
    LogFunnel("03_04_ifpopupOpen");
    co_await LeadOutOfCatScreen();
    LogFunnel("03_05_ifpopupClose");
  }
  PlayData::MyData().SetCanShowInviteCondition(true);
  co_await LeadToTutorialCat();

  LogFunnel("03_06_popupOpen");
  co_await ShowWish("usedFacility", FishingSpotWish);
  co_await Seconds(2);
  Clear();
  Lock(CurrentCatInfoPopup(), false);
  co_await Message("facilityupgrade1");

  LogFunnel("03_09_clickUpMsg");
  co_await LeadOutOfCatScreen();
  LogFunnel("03_10_openPopup");
  co_await Seconds(1);
  PlayData::MyData().SetCanOpenFacilityInfoPopup(true);
  // Another facility's screen would leave nothing to upgrade.
  co_await LeadInWorld(
      [this] { cam->MoveTo(HighlightFacility(FishingSpot, true)); },
      [] { return IsFacilityPopupOpen() && CurrentFacilityPopup()->facility->key == FishingSpot; });

  LogFunnel("03_11_openfaPopup");
  co_await UpgradeFishingSpot();
  LogFunnel("03_22_closeFaPopup");
  Clear();
  FinishStep(TutorialProgress::FacilityUpgrade);
  LogFunnel("03_23_finish");
}

Routine TutorialManager::ShowWish(std::string catLine, int row) {
  Lock(CurrentCatInfoPopup());
  TutorialCatSays(catLine);
  co_await HighlightInviteCondition(row);
}

Routine TutorialManager::UpgradeFishingSpot() {
  const Ref<NormalFacilityPopup> screen = CurrentFacilityPopup().As<NormalFacilityPopup>();
  const Ref<SceneObject> upgradeButton =
      screen ? FindActive(screen->UpgradeListMain, "UpgradeButton") : nullptr;
  Clear();
  Lock(screen);
  co_await Seconds(1);

  StartRoutine(Message("facilityupgrade2"));
  PlayData::MyData().SetCanUpgradeFacility(true);
  PointAt(upgradeButton);
  co_await WaitforFacilityUpgrade(FishingSpot, 2);

  LogFunnel("03_13_clickUpBtn");
  Clear();
  StartRoutine(Message("facilityupgrade3"));
  if (screen) highlighter->CircleScreenPointTransform(&screen->goldText.object());
  co_await StopHighlight(LookSeconds);

  if (FacilityManager::Instance()->FindFacility(FishingSpot)->data->level < WishedLevel) {
    StartRoutine(OpenMessageAndWaitForClick(Locale::Get("tutorial.facilityupgrade4", WishedLevel),
                                            TapGuardSeconds, 0));
    PointAt(upgradeButton);
  }
  co_await WaitforFacilityUpgrade(FishingSpot, WishedLevel);

  LogFunnel("03_18_up10");
  Clear();
  co_await Seconds(2);
  co_await Message("facilityupgrade5");

  LogFunnel("03_19_clickMsg");
  StartRoutine(Message("facilityupgrade6"));
  if (screen) highlighter->CircleScreenPointTransform(screen->levelBonusObject);
  co_await StopHighlight(LookSeconds);

  Lock(screen, false);
  co_await Seconds(1);
  co_await HighlightCloseButton(screen, true);
  co_await While(IsFacilityPopupOpen);
}

Routine TutorialManager::TutorialCatHouseBuild() {
  ShowTopBar();
  Log::Warning("TutorialCatHouseBuild");
  co_await Seconds(2);
  PlayData::MyData().SetCanOpenFacilityInfoPopup(false);
  co_await Seconds(1);

  LogFunnel("04_01_waitMsg");
  co_await Message("cathousebuild0");
  LogFunnel("04_02_MsgClicked");
  co_await LeadToTutorialCat();

  LogFunnel("04_03_catClicked");
  co_await ShowWish("beforeHouse", RoomWish);
  LogFunnel("04_04_showCondition");
  co_await StopHighlight(LookSeconds);

  LogFunnel("04_05_stopHighlight");
  Lock(CurrentCatInfoPopup(), false);
  co_await Message("cathousebuild1");
  LogFunnel("04_06_waitMsg");
  co_await Message("cathousebuild2");
  LogFunnel("04_07_waitMsg");
  co_await LeadOutOfCatScreen();

  LogFunnel("04_08_popupClose");
  FacilityManager::Instance()->ShowUnlockableFacility(GameConstants::CatHouse);
  co_await LeadInWorld([this] { PointAtUnlockMarker(); }, IsFacilityUnlockPopupOpen);
  LogFunnel("04_09_openUnlock");
  co_await LeadThroughUnlockScreen(GameConstants::CatHouse);

  LogFunnel("04_10_clickUnlock");
  PlayData::SetTutorialComplete(TutorialProgress::CatHouseBuild);
  LogFunnel("04_11_finish");
  LogFunnel("04_cathousebuild");
  co_await Seconds(facilityUnlockDuration - 1);
  StartNextStep();
}

Routine TutorialManager::TutorialCatHouseUpgrade() {
  ShowTopBar();
  Log::Warning("TutorialCatHouseUpgrade");
  PlayData::MyData().SetCanOpenFacilityInfoPopup(true);

  while (!HasRoom()) {
    co_await Message("cathouseupgrade0");
    // The tap that closed the message may have opened the house.
    co_await LeadInWorld([this] { cam->MoveTo(HighlightFacility(GameConstants::CatHouse, true)); },
                         [] { return IsFacilityPopupOpen() || HasRoom(); });
    Clear();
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
  LogFunnel("05_cathouseupgrade");
}

}  // namespace pt
