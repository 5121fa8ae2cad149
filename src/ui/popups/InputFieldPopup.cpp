/*
 * Opens the one-line text dialog, hands the typed text to the caller on confirm and puts the HUD
 * back on close. The opener stores title and callback and then shows the popup, whose OnShow fills
 * in the title and selects the field.
 */
#include "ui/popups/InputFieldPopup.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(InputFieldPopup);

Ref<InputFieldPopup> PopupManager::OpenInputFieldPopup(std::string title,
                                                       const Action<const std::string&>& callback) {
  const auto popup = Create<InputFieldPopup>("ui/InputFieldPopup");
  // The title must be stored before Show, because OnShow reads it.
  popup->title = std::move(title);
  popup->callback = callback;
  popup->Show();
  return popup;
}

void InputFieldPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  onConfirm.Add(this, [this] { callback(inputField->text()); });
  // Hooked to closing and not to confirming, so the HUD also returns when the player cancels.
  onClose.Add(&RestoreHud);
  if (editAreaButton) {
    editAreaButton->onClick.Add(this, [this] {
      SelectInputField();
      MainUI::PreventTouchUntil();
    });
  }
}

void InputFieldPopup::OnShow() {
  SetTitle(title);
  SelectInputField();
  ConfirmPopup::OnShow();
}

void InputFieldPopup::RestoreHud() {
  // Until the whole tutorial is done the HUD is left as it is.
  if (!PlayData::IsTutorialCompleteAll()) return;
  const Ref<PopupManager> popups = PopupManager::Instance();
  const Ref<MainUI> hud = MainUI::Instance();
  if (!popups->IsCatInfoPopupOpen() && !popups->IsCatCostumePopupOpen()) return hud->ShowUI(true, 0.5f, true);
  hud->ShowUI(false, 0, true);
  hud->ShowTopUI(true, 0);
}

}  // namespace pt
