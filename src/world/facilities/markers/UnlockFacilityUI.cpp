#include "world/facilities/markers/UnlockFacilityUI.h"

#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"

namespace pt {

REGISTER_COMPONENT(UnlockFacilityUI);

void UnlockFacilityUI::OnCreate() {
  button->onClick.Add(this, &UnlockFacilityUI::OpenUnlockScreen);
  PlayData::Golds().Subscribe(this, &UnlockFacilityUI::ShowSavings);
  // The price is written in the language's own units, and the number style can change in the settings.
  Locale::languageChangeEvent().Add(this, &UnlockFacilityUI::ShowSavings);
}

// It keeps out of the camera's scripted scenes.
void UnlockFacilityUI::OnLateUpdate() {
  button.SetActive(CameraController::Instance()->cameraMode != CameraController::CameraMode::eventCam);
}

void UnlockFacilityUI::Show(Ref<Facility> locked) {
  if (!SNGManager::IsMyData()) return;
  facility = locked;
  transform().SetPosition(facility->uiTransform->position());
  icon->SetSprite(facility->data->GetIcon());
  ShowSavings();
  SetActive(true);
}

// The price tag fills as the gold comes in, and the marker hops once it is full. The price is written again
// each time, so it follows a change of language or of number style.
void UnlockFacilityUI::ShowSavings() {
  if (!facility) return;
  const double cost = facility->data->FacilityBaseData()->unlockCost;
  costText->SetText(Numbers::NumberFormat(cost));
  canvasGroup->SetProperty("saved", PlayData::HaveGold(cost) ? 1.0 : PlayData::Golds().Value() / cost);
}

void UnlockFacilityUI::SetInteractable(bool value) {
  button->SetInteractable(value);
  canvasGroup->SetTouchable(value);
}

void UnlockFacilityUI::OpenUnlockScreen() {
  if (!SNGManager::IsMyData() || !facility) return;
  PopupManager::Instance()->OpenFacilityUnlockPopup(facility);
  MainUI::PreventTouchUntil();
}

}  // namespace pt
