// What the HUD's buttons do. Most only call a screen's opener, which has that screen's own rules.

#include "cats/visits/VisitManager.h"
#include "core/GameManager.h"
#include "core/network/NetworkManager.h"
#include "core/offline/OfflineRewardManager.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "quests/mini_game/MiniGameManager.h"
#include "shop/offers/CurrentSuggestion.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "world/airplane/AirplaneManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

// Gives the HUD's buttons their handlers and carries out the longer actions, among them the way
// into photo mode. Init calls BindButtons ahead of the status rules, because Offer hides a button
// whose onClick is empty, whatever the rule says. A tap later runs the stored handler, which asks
// a manager to open its screen or do the work.
void MainUI::BindButtons() {
  PopupManager* popups = PopupManager::Instance().get();
  questButton->onClick.Set(popups, &PopupManager::OpenQuestPopup);
  catButton->onClick.Set(popups, &PopupManager::OpenCatsPopup);
  islandButton->onClick.Set(popups, &PopupManager::OpenIslandInfoPopup);
  editDecoButton->onClick.Set(popups, &PopupManager::OpenEditModePopup);
  settingsButton->onClick.Set(popups, &PopupManager::OpenSettingsPopup);
  costumeButton->onClick.Set(popups, [popups] { popups->OpenCostumeBookPopup(); });
  inventoryButton->onClick = [] { PopupManager::Instance()->OpenInventoryPopup(); };
  tradeButton->onClick.Set(popups, &PopupManager::OpenTradePopup);
  resourceSearchButton->onClick = [] { PopupManager::Instance()->OpenDecoResourceSearchPopup(); };
  marinaButton->onClick.Set(this, &MainUI::OpenMarinaPopup);
  offlineRewardButton->onClick = [] { OfflineRewardManager::Instance()->TryGetAdditionalOfflineGold(); };
  selectAirplaneButton->onClick = [] { AirplaneManager::Instance()->SelectAirplane(); };
  attendance7Button->onClick.Set(popups, &PopupManager::OpenAttendancePopup);

  selectSpecialVisitCatButton->onClick = [] { VisitManager::Instance()->SelectSpecialVisitCat(); };
  shopButton->onClick.Set(popups, &PopupManager::OpenShopPopup);
  giftButton->onClick.Set(popups, &PopupManager::OpenGiftPopup);
  drawLots->onClick.Set(popups, &PopupManager::OpenDrawLotsPopup);
  // Builds one tap handler for each kind of offer. The handler outlives this method, so it holds
  // copies of both arguments; `missing` is only a view, so pass a string literal.
  const auto openSuggestion = [](SuggestionKind kind, std::string_view missing) {
    return [kind, missing] {
      const auto offer = CurrentSuggestion(PlayData::MyData(), kind);
      // The offer is looked up at the tap, not when bound, and may have gone since the button was
      // last refreshed. Then nothing opens, and only a debug build logs it.
      if (!offer) {
        if (Runtime::IsDebugBuild()) Log::Error(missing);
        return;
      }
      PopupManager::Instance()->OpenIAPSuggestionPopupPopup(offer->id, true);
    };
  };
  transferSupportButton->onClick.Set(this,
                                     openSuggestion(SuggestionKind::Transfer, "no transfer suggestion!"));
  facilitySupportButton->onClick.Set(this,
                                     openSuggestion(SuggestionKind::Facility, "no facility suggestion!"));
  catBoosterButton->onClick.Set(this,
                                openSuggestion(SuggestionKind::CatBooster, "no catbooster suggestion!"));
  seasonButton->onClick.Set(popups, &PopupManager::OpenSeasonEventPopup);
  miniGameButton->onClick.Set(this, &MainUI::OpenMiniGame);
  friendButton->onClick.Set(popups, &PopupManager::OpenSNGFriendListPopup);
  chatButton->onClick.Set(popups, [popups] { popups->OpenUserChat(); });

  // No status rule covers these six, so they are shown here once. Init hides them again for a
  // visit, which is why HideForVisit must come after this.
  for (const Bound<Button>* button :
       {&questButton, &catButton, &islandButton, &inventoryButton, &costumeButton, &tradeButton})
    Offer(*button, true);
}

void MainUI::Offer(const Bound<Button>& button, bool visible) {
  // Both conditions must hold. GoldBuffBtn, for one, gets no handler in BindButtons, so it stays
  // hidden until it is given one elsewhere.
  button.SetActive(visible && button->onClick);
}

void MainUI::OpenMiniGame() {
  // An app that is too old gets the update popup alone; the early return keeps the event's popup
  // shut.
  if (!MiniGameManager::Instance()->IsAppVersionEnough()) {
    GameManager::OpenUpdatePopup();
    return;
  }
  PopupManager::Instance()->OpenMiniGameSelectPopup();
}

void MainUI::OpenMarinaPopup() {
  // The marina is looked up inside the action, so it is the one found when SyncAction runs it, not
  // at the tap.
  NetworkManager::Instance()->SyncAction(
      {this, [] {
         const Ref<Facility> marina = FacilityManager::Instance()->Marina();
         CameraController::Instance()->SetFocusTarget(marina->touchCollider, marina->key);
         PopupManager::Instance()->OpenFacilityPopup(marina);
       }});
}

// The panel is null until Init has made it, and that counts as not being in photo mode.
bool MainUI::IsScreenshotMode() const { return screenshotUI && screenshotUI->object().activeInHierarchy(); }

bool MainUI::IsScreenshotTaken() const { return screenshotUI && screenshotUI->ScreenshotTaken; }

void MainUI::ReadyScreenshot(bool isPopupOpen, const Action<>& onReady, const Action<>& onUnready) {
  // Assigning drops the callbacks of the previous photo. Without that, the Add below would pile up
  // one more camera exit each time.
  screenshotUI->onReady = onReady;
  screenshotUI->onUnready = onUnready;
  // With a screen open, the camera's focus is that screen's to end.
  if (!isPopupOpen) {
    screenshotUI->onUnready.Add([] {
      // This runs after the caller's own onUnready has been stored, as an addition to it. The
      // target is checked at that moment, since the focus may already have ended.
      if (const Ref<CameraController> camera = CameraController::Instance(); camera->cameraTarget)
        camera->ExitFocus();
    });
  }
  screenshotUI->ReadyScreenshot();
}

}  // namespace pt
