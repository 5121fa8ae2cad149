// What the HUD's buttons do. Most only call a screen's opener, which has that screen's own rules.

#include "core/network/NetworkManager.h"
#include "core/offline/OfflineRewardManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/airplane/AirplaneManager.h"

namespace pt {

void MainUI::BindButtons() {
  PopupManager* popups = PopupManager::Instance().get();
  questButton->onClick.Set(popups, &PopupManager::OpenQuestPopup);
  catButton->onClick.Set(popups, &PopupManager::OpenCatsPopup);
  islandButton->onClick.Set(popups, &PopupManager::OpenIslandInfoPopup);
  editDecoButton->onClick.Set(popups, &PopupManager::OpenEditModePopup);
  settingsButton->onClick.Set(popups, &PopupManager::OpenSettingsPopup);
  screenshotButton->onClick.Set(this, [this] { ReadyScreenshot(false); });
  marinaButton->onClick.Set(this, &MainUI::OpenMarinaPopup);
  offlineRewardButton->onClick = [] { OfflineRewardManager::Instance()->TryGetAdditionalOfflineGold(); };
  selectAirplaneButton->onClick = [] { AirplaneManager::Instance()->SelectAirplane(); };

  // TODO(cats/visits): selectSpecialVisitCatButton calls VisitManager::SelectSpecialVisitCat.
  // TODO(shop): shopButton, giftButton and drawLots; the three offer buttons open the id of their CurrentSuggestion.
  // TODO(inventory): inventoryButton, tradeButton and resourceSearchButton.
  // TODO(cat_screens): costumeButton opens the costume book.
  // TODO(quests): seasonButton, attendance7Button, and miniGameButton, which asks for an update first if need be.
  // TODO(social_screens): friendButton and chatButton.

  for (const Bound<Button>* button : {&questButton, &catButton, &islandButton, &inventoryButton, &settingsButton,
                                      &screenshotButton, &costumeButton, &tradeButton})
    Offer(*button, true);
}

void MainUI::Offer(const Bound<Button>& button, bool visible) { button.SetActive(visible && button->onClick); }

void MainUI::OpenMarinaPopup() {
  NetworkManager::Instance()->SyncAction({this, [] {
    // TODO(world/marina): focus the camera on the marina's collider as "marina", then OpenFacilityPopup.
  }});
}

bool MainUI::IsScreenshotMode() const {
  // TODO(ui/screenshot): whether the panel is active.
  return false;
}

bool MainUI::IsScreenshotTaken() const {
  // TODO(ui/screenshot): the panel's ScreenshotTaken.
  return false;
}

void MainUI::ReadyScreenshot(bool, const Action<>&, const Action<>&) {
  // TODO(ui/screenshot): hand the panel both actions, and let it get ready.
}

bool MainUI::OpenInHouseAd(const Action<>&) {
  // TODO(online/ads): make the in-house video panel under canvas_overlay, from GameData::RemoteConfigInHouseAd.
  return false;
}

}  // namespace pt
