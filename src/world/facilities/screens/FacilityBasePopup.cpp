/*
 * Chooses, opens and closes the panel of a focused facility, and moves between facilities.
 * OpenFacilityPopup hides the HUD and calls Show, which hands over to Present to bind the
 * facility, its texts and the close handler. An arrow goes through Move, WhenReadyFor and
 * OpenFacility, which closes this panel with keepFocus set and opens the next one. That flag
 * decides whether OnClose brings back the HUD and releases the camera.
 */
#include "world/facilities/screens/FacilityBasePopup.h"

#include <algorithm>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float HudFadeSeconds = 1;

// The first match wins, so the cat house and the marina get their own layouts before the ship test
// is reached. What matches nothing gets the normal panel.
std::string_view LayoutFor(const Facility& facility) {
  if (facility.key == GameConstants::CatHouse) return "facilities/CatHouseFacilityPopup";
  if (facility.key == GameConstants::Marina) return "marina/MarinaFacilityPopup";
  if (facility.data->FacilityBaseData()->IsShip()) return "facilities/ShipFacilityPopup";
  if (facility.key == GameConstants::Atelier) return "inventory/DecoSetPopup";
  return "facilities/NormalFacilityPopup";
}

}  // namespace

REGISTER_COMPONENT(FacilityBasePopup);

Ref<FacilityBasePopup> PopupManager::OpenFacilityPopup(Ref<Facility> facility) {
  // Panels open only on the player's own data, so callers must be ready for null.
  if (!SNGManager::IsMyData()) return nullptr;
  MainUI::Instance()->ShowUI(false, HudFadeSeconds);
  const auto popup = Create<FacilityBasePopup>(LayoutFor(*facility));
  popup->Show(facility);
  Track(CurrentFacilityPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void FacilityBasePopup::OnCreate() {
  Popup::OnCreate();
  moveLeftBtn->onClick.Add(this, &FacilityBasePopup::MoveLeft);
  moveRightBtn->onClick.Add(this, &FacilityBasePopup::MoveRight);
}

void FacilityBasePopup::WhenReadyFor(const Facility& wanted, const Action<>& open) {
  // The callback may run after this call has returned, so it must own whatever it uses.
  wanted.key == GameConstants::Marina ? NetworkManager::Instance()->SyncAction(open) : open();
}

void FacilityBasePopup::Show(Ref<Facility> shown) {
  Popup::Show();
  Present(shown);
}

void FacilityBasePopup::UpdateDisplay() {
  levelText->SetText(Locale::Get("ui.level", facility->data->level));
}

void FacilityBasePopup::InitFacilityChangeButtons() {
  // With a single unlocked facility the arrows would only lead back to the same one.
  EnableChangeFacilityButton(PlayData::IsTutorialCompleteAll() &&
                             FacilityManager::Instance()->UnlockedFacilities().size() > 1);
}

void FacilityBasePopup::EnableChangeFacilityButton(bool enable) {
  moveLeftBtn.SetActive(enable);
  moveRightBtn.SetActive(enable);
}

void FacilityBasePopup::CloseWithKeepFocus() {
  // The close handler reads the flag when it runs, so it has to be set before Close.
  keepFocus = true;
  Close();
  // A panel that refused must still leave the focus when it does close.
  keepFocus = false;
}

Ref<Facility> FacilityBasePopup::GetNextFacility(int increment) const {
  const auto ordered = FacilityManager::Instance()->OrderedUnlockedFacilities();
  const auto count = std::ssize(ordered);
  const auto place = std::ranges::find(ordered, facility) - ordered.begin();
  // Wraps at both ends. With 5 facilities, -1 from place 0 gives (-1 % 5 + 5) % 5 = 4; adding
  // count is needed because % keeps the minus sign in C++. The list must not be empty, since count
  // is the divisor.
  return ordered.at(((place + increment) % count + count) % count);
}

void FacilityBasePopup::OnClose(bool exitFocus) {
  // Dropped on both ways of closing, or a later upgrade would still call this closed panel.
  facility->data->onUpgrade.Remove(this);
  if (!exitFocus) return;
  MainUI::Instance()->ShowUI(true, HudFadeSeconds);
  const auto camera = CameraController::Instance();
  // Running camera tweens are brought to their end before the focus is left.
  camera->focusCam->transform().CompleteTweens();
  camera->ExitFocus();
}

void FacilityBasePopup::Present(Ref<Facility> shown) {
  // Set before the rest, because UpdateDisplay and the close handler both read it.
  facility = shown;
  onClose.Add(this, [this] { OnClose(!keepFocus); });
  facility->data->onUpgrade.Add(this, &FacilityBasePopup::UpdateDisplay);
  nameText->SetKey("facilityName." + facility->key);
  facilityDescription->SetKey("facilityName." + facility->key + ".desc");
  facilityThumbnail->SetSprite(facility->data->GetIcon());
  UpdateDisplay();
  CameraController::Instance()->SetFocusOffset(CameraController::ScreenOffsetY::facility);
  InitFacilityChangeButtons();
}

void FacilityBasePopup::Upgrade() {
  if (PlayData::CanUpgradeFacility()) facility->Upgrade();
}

void FacilityBasePopup::Move(int increment) {
  const Ref<Facility> next = GetNextFacility(increment);
  // The target is fixed at the tap and captured by value, so it stays the same if the marina has
  // to wait for the sync.
  WhenReadyFor(*next, {this, [this, next] { OpenFacility(next); }});
}

void FacilityBasePopup::OpenFacility(Ref<Facility> next) {
  // Checked here and not in Move, since the panel may have begun to close while the sync was
  // running.
  if (isClosing() || preventClose) return;
  // The camera gets its new target while the focus is still held; the close that follows then
  // leaves the focus alone.
  CameraController::Instance()->ChangeFocusTarget(next->touchCollider, true);
  CloseWithKeepFocus();
  PopupManager::Instance()->OpenFacilityPopup(next);
}

}  // namespace pt
