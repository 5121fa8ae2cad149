/*
 * Turns a tap on a facility into its open panel with the camera on it. OnClick tests whether the
 * tap is allowed and hands OpenPanel to FacilityBasePopup as a callback, and OpenPanel tests again
 * before it acts. IsTapAllowed weighs whose island it is, the tutorial, open popups and the
 * camera's mode. Facility calls UpdateCollider when its lock state may have changed, so a locked
 * one has its tap box switched off.
 */
#include "world/facilities/FacilityCollider.h"

#include "core/GameManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "platform/physics/Collider.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/input/InputManager.h"

namespace pt {
namespace {

constexpr int TapPriority = 20;

}  // namespace

void FacilityCollider::OnCreate() {
  facility = GetComponentInParent<Facility>();
  ListenForTaps("Focus", TapPriority, {this, &FacilityCollider::OnClick});
}

// What stands in for a missing model has nothing to tap.
void FacilityCollider::UpdateCollider() {
  if (const Ref<BoxCollider> box = object().GetComponent<BoxCollider>())
    box->SetEnabled(facility->IsUnlocked());
}

void FacilityCollider::OnClick() {
  if (InputManager::IsInputOverUI()) return Log::Warning("FacilityCollider IsInputOverUI!!!");
  if (IsTapAllowed()) FacilityBasePopup::WhenReadyFor(*facility, {this, &FacilityCollider::OpenPanel});
}

bool FacilityCollider::IsTapAllowed() const {
  if (!SNGManager::IsMyData() || !facility->IsUnlocked()) return false;
  // Only the marina waits for the whole tutorial here; other facilities need it just for switching
  // panels in focus.
  if (facility->key == GameConstants::Marina && !PlayData::IsTutorialCompleteAll()) return false;
  if (PlayData::flags().showTransferEvent || !PlayData::CanOpenFacilityInfoPopup()) return false;
  if (GameManager::IsScreenshotMode()) return false;

  const auto popups = PopupManager::Instance();
  const auto camera = CameraController::Instance();
  if (popups->IsFloatingEditPopupOpen() || popups->IsAirplanePopupOpen() || camera->onEventSequence)
    return false;
  const Ref<FacilityBasePopup> panel = popups->CurrentFacilityPopup;
  // Outside focus, a tap counts only while no facility panel is open; in focus, the rule turns
  // round and a panel must be open.
  if (camera->cameraMode != CameraController::CameraMode::focus) return !panel;

  // In focus, a tap only leads from one facility's panel to another's.
  if (!panel || panel->preventClose || panel->facility == facility) return false;
  return PlayData::IsTutorialCompleteAll() && !popups->IsCatInfoPopupOpen() &&
         !popups->IsCatCostumePopupOpen();
}

void FacilityCollider::OpenPanel() {
  // Things may have changed while the marina asked for the time.
  if (!IsTapAllowed()) return;
  // IsTapAllowed has passed, so an open panel belongs to another facility and the camera is in
  // focus. The camera is sent to the new target, and the old panel closes without giving up the
  // focus. With no panel, focus starts from here.
  if (const Ref<FacilityBasePopup> panel = PopupManager::Instance()->CurrentFacilityPopup) {
    CameraController::Instance()->ChangeFocusTarget(&object(), false);
    panel->CloseWithKeepFocus();
  } else {
    CameraController::Instance()->SetFocusTarget(&object(), facility->key);
  }
  PopupManager::Instance()->OpenFacilityPopup(facility);
}

}  // namespace pt
