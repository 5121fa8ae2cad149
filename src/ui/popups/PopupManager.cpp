/*
 * Creates popups from layouts, puts them on the right layer and keeps the back-key stack in step.
 * The CreatePopup overloads end in Place, which hooks the removal from that stack to the popup's
 * onClose; showing is left to the caller. The waiting popup is held in a field of the manager, so
 * that showing a new one or hiding it can dismiss the one before.
 */
#include "ui/popups/PopupManager.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/BackButtonHandler.h"

namespace pt {
namespace {

// Looks only at the layer's last child and goes by its name, so a screen whose object name lacks
// "Popup" does not count. An empty layer gives false.
bool HasPopupOnTop(const SceneObject& layer) {
  return layer.childCount() > 0 &&
         layer.child(layer.childCount() - 1)->name().find("Popup") != std::string::npos;
}

}  // namespace

REGISTER_COMPONENT(PopupManager);

Ref<Popup> PopupManager::CreatePopup(std::string_view layout, const Action<>& onClose,
                                     bool forceUseCanvasCamera) {
  return Place(popupUILayerOverlay, layout, onClose, forceUseCanvasCamera);
}

Ref<Popup> PopupManager::CreatePopup(Ref<SceneObject> parent, std::string_view layout,
                                     const Action<>& onClose) {
  return Place(parent, layout, onClose, false);
}

Ref<Popup> PopupManager::Place(Ref<SceneObject> parent, std::string_view layout, const Action<>& onClose,
                               bool onCameraLayer) {
  const Ref<SceneObject> root = Templates::Instantiate(layout, parent);
  const Ref<Popup> popup = root->RequireComponent<Popup>();
  // A popup with its own canvas moves up a level, beside the given parent, and this wins over both
  // requests for the camera layer.
  if (popup->useSelfCanvas) {
    root->SetParent(parent->parent(), Keep::LocalPose);
  } else if (onCameraLayer || popup->useCanvasCamera) {
    root->SetParent(popupUILayerCamera, Keep::LocalPose);
  }
  popup->onClose.Add(onClose);
  // onClose runs when closing starts, so the back key stops seeing the popup while its window is
  // still shrinking.
  popup->onClose.Add(this, [this, popup] { RemovePopup(popup); });
  BackButtonHandler::Instance()->AddOpenedUI(root);
  return popup;
}

Ref<Popup> PopupManager::OpenPopup(std::string_view layout) {
  const Ref<Popup> popup = CreatePopup(layout);
  popup->Show();
  return popup;
}

void PopupManager::RemovePopup(Ref<Popup> popup) {
  BackButtonHandler::Instance()->RemoveOpenedUI(&popup->object());
}

bool PopupManager::ExistPopup() const {
  return HasPopupOnTop(*popupUILayerOverlay) || HasPopupOnTop(*popupUILayerCamera);
}

// Hides the button and then pauses it; the close callback undoes the two steps in reverse order.
void PopupManager::PauseAndSetMiniUpgradeButtonCallbak(Ref<Popup> popup) {
  const Ref<MainUI> hud = MainUI::Instance();
  hud->ShowMiniUpgradeButton(false, true);
  hud->PauseMiniUpgradeButton(true);
  popup->onClose.Add(hud.get(), [hud] {
    hud->PauseMiniUpgradeButton(false);
    hud->ShowMiniUpgradeButton(true, true);
  });
}

Ref<Popup> PopupManager::ShowWaitingPopup(bool useTransparent) {
  // Nobody could remove an earlier one any more.
  HideWaitingPopup();
  CurrentWaitingPopup = CreatePopup("ui/WaitingPopup");
  // Only the looks go: the backdrop turns clear and the card is switched off, but the popup is
  // still shown and tracked.
  if (useTransparent) {
    CurrentWaitingPopup->GetComponent<Image>()->SetAlpha(0);
    CurrentWaitingPopup->Bind("card")->SetActive(false);
  }
  CurrentWaitingPopup->Show();
  return CurrentWaitingPopup;
}

void PopupManager::HideWaitingPopup() {
  // The field is emptied before Dismiss, so close callbacks already find no waiting popup. Dismiss
  // also works when preventClose is set, and skips the closing animation.
  if (const Ref<Popup> popup = std::exchange(CurrentWaitingPopup, nullptr)) popup->Dismiss();
}

}  // namespace pt
