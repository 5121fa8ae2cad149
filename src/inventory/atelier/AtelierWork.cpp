/*
 * Hides the HUD overlay and the popups, plays the atelier's animation under a camera event, and
 * brings the popups back when it ends. The overlay stays hidden until RefreshScreens, so what
 * `onEnd` starts must lead there.
 */
#include "inventory/atelier/AtelierWork.h"

#include "inventory/atelier/DecoItemCraftPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"
#include "world/decorations/DecoManager.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt::AtelierWork {
namespace {

// The popups are hidden, not closed, so they keep their state. Turning off interaction as well
// keeps the unseen ones from being pressed.
void ShowPopups(bool shown) {
  Widget& layer = *PopupManager::Instance()->DefaultPopupUILayer()->RequireComponent<Widget>();
  layer.SetAlpha(shown ? 1 : 0);
  layer.SetInteractable(shown);
}

}  // namespace

void Show(std::string_view animation, float seconds, const Action<>& onEnd) {
  DecoManager::PlayAtelierAnimation(animation);
  MainUI::Instance()->ShowCanvasOverlayCanvasGroup(false);
  ShowPopups(false);
  // The popup layer is restored ahead of `onEnd`, which may open popups on it.
  Action<> afterWork(PopupManager::Instance().get(), [] { ShowPopups(true); });
  afterWork.Add(onEnd);
  const Ref<CameraController> camera = CameraController::Instance();
  camera->EnterEvent(camera->CamEvent()->DecoCraftEvent(seconds, afterWork), BlendStyle::Cut);
}

void RefreshScreens() {
  MainUI::Instance()->ShowCanvasOverlayCanvasGroup(true);
  PopupManager& popups = *PopupManager::Instance();
  if (popups.CurrentDecoItemCraftPopup) popups.CurrentDecoItemCraftPopup->Refresh();
  if (popups.CurrentFacilityPopup) popups.CurrentFacilityPopup->UpdateDisplay();
}

}  // namespace pt::AtelierWork
