/*
 * Opens the bonus offer, shows what the plane would drop now, and starts the coin run once a
 * ticket is spent or an ad is watched. Both ways meet in StartBonus, which hands the flight to
 * AirplaneManager and closes the screen. OnUpdate also closes it when the plane is no longer
 * flying, and the close listener gives back the HUD and the camera.
 */
#include "world/airplane/AirplanePopup.h"

#include "core/network/NetworkManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/InvenItemData.h"
#include "online/ads/AdOffers.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/airplane/AirplaneManager.h"
#include "world/camera/CameraController.h"
#include "world/environment/Markers.h"

namespace pt {
namespace {

constexpr float CameraMoveSeconds = 0.5f;

void ReturnToIsland() {
  MainUI::Instance()->ShowUI(true, 1, true, false);
  CameraController::Instance()->ExitFocus();
}

}  // namespace

REGISTER_COMPONENT(AirplanePopup);

Ref<AirplanePopup> PopupManager::OpenAirplanePopup() {
  // Callers get null while the island on view is not the player's own.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<AirplanePopup>("world/AirplanePopup");
  popup->popupTitle->SetScreenOffset(CameraController::ScreenOffsetY::screenshot,
                                     CameraController::ScreenOffsetY::airplane);
  popup->popupTitle->SetScreenshotButton();
  popup->Show();
  Track(CurrentAirplanePopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void AirplanePopup::OnCreate() {
  Popup::OnCreate();
  useTicketButton->onClick.Add(this, &AirplanePopup::UseTicket);
  watchAdButton->onClick.Add(this, &AirplanePopup::WatchAd);
}

void AirplanePopup::OnShow() {
  onClose.Add(this, ReturnToIsland);
  goldText->SetText(Numbers::NumberFormat(AirplaneManager::Bonus()));

  const bool online = NetworkManager::IsNetworkAvailable();
  // Kept from the moment of opening, so that WatchAd can report an ad chosen although a ticket was
  // at hand.
  hadTicket = PlayData::HaveAdTicket(1);
  watchAdButton.SetActive(online);
  useTicketButton.SetActive(online && hadTicket);
  if (!online) return PopupManager::Instance()->AlertError("required_connection");

  ticketText->SetText(Format("1 / {0}", PlayData::AdTicketData()->value));
}

void AirplanePopup::OnUpdate() {
  const Ref<AirplaneManager> manager = AirplaneManager::Instance();
  // The isClosing test keeps Close from being called again on later frames.
  if (!manager->isMoving && !manager->isAirplaneClicked && !isClosing()) Close();
}

void AirplanePopup::UseTicket() {
  // Checked again at the tap: the balance may have changed since OnShow, and a second tap while
  // the screen closes must not spend another ticket.
  if (isClosing() || !PlayData::HaveAdTicket(1)) return;
  MainUI::PreventTouchUntil();
  PlayData::AddAdTicket(-1, "airplanebonus");
  StartBonus();
}

void AirplanePopup::WatchAd() {
  if (isClosing()) return;
  // The loop can end during the ad and close this screen, so the answer belongs to the manager.
  AdOffers::Watch("airplane", {AirplaneManager::Instance().get(), [withTicket = hadTicket] {
                                 MainUI::PreventTouchUntil();
                                 // withTicket is a copy, since this popup may be gone by the time
                                 // the ad ends.
                                 if (withTicket) AdOffers::LogWatchedWithTicket();
                                 StartBonus();
                               }});
}

void AirplanePopup::StartBonus() {
  AirplaneManager::Instance()->StartEvent();
  // There is no popup here if the screen closed during the ad; the bonus starts all the same.
  if (const Ref<AirplanePopup> popup = PopupManager::Instance()->CurrentAirplanePopup) popup->Close();
  CameraController::Instance()->MoveNormalCam(FindMarker("airplaneCam")->position(), CameraMoveSeconds);
}

}  // namespace pt
