/*
 * Builds confirm dialogs and handles their answers. PopupManager creates the popup, Confirm fills
 * in texts and handler, and the priced variant adds an icon and an amount. Either button runs its
 * action first and then Close. The price is only stored and shown in these methods; none of them
 * charges it.
 */
#include "ui/popups/ConfirmPopup.h"

#include "foundation/numbers/Numbers.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/TextInput.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(ConfirmPopup);

Ref<ConfirmPopup> PopupManager::Confirm(std::string_view title, std::string_view message,
                                        std::string_view confirmButtonText, std::string_view cancelButtonText,
                                        const Action<>& onConfirm, const Action<>& onClose,
                                        bool useCanvasCamera) {
  const auto popup = CreatePopup("ui/ConfirmPopup", onClose, useCanvasCamera).As<ConfirmPopup>();
  popup->Confirm(title, message, confirmButtonText, cancelButtonText, onConfirm);
  return popup;
}

Ref<ConfirmPopup> PopupManager::Confirm(std::string_view title, std::string_view message,
                                        std::string_view confirmButtonText, std::string_view cancelButtonText,
                                        const Action<>& onConfirm, CurrencyType currency, int price,
                                        const Action<>& onClose) {
  // The plain variant does the shared work, with useCanvasCamera left at its default.
  const Ref<ConfirmPopup> popup =
      Confirm(title, message, confirmButtonText, cancelButtonText, onConfirm, onClose);
  popup->SetCurrencyType(currency);
  popup->SetPrice(price);
  return popup;
}

void ConfirmPopup::OnCreate() {
  DialogPopup::OnCreate();
  if (confirmButton) confirmButton->onClick.Add(this, &ConfirmPopup::OnClickConfirmButton);
  if (cancelButton) cancelButton->onClick.Add(this, &ConfirmPopup::OnClickCancelButton);
  // Enter in a text field answers as the confirm button would.
  for (const Ref<TextInput>& field : object().GetComponentsInChildren<TextInput>()) {
    field->onSubmit.Add(this, [this](const std::string&) {
      // Enter does not pass through the button, so the button's state is checked here. If it is
      // missing, disabled or not interactable, or the popup is already closing, Enter confirms
      // nothing.
      if (confirmButton && confirmButton->enabled() && confirmButton->interactable() && !isClosing())
        OnClickConfirmButton();
    });
  }
  // Hidden until SetResource turns it on, so a dialog without a price shows no icon.
  resourceGroup.SetActive(false);
}

void ConfirmPopup::Confirm(std::string_view title, std::string_view message, std::string_view confirmText,
                           std::string_view cancelText, const Action<>& confirmed) {
  SetConfirmButtonText(confirmText);
  SetCloseButtonText(cancelText);
  // The handler is added, not put in place of earlier ones, so calling Confirm twice on one popup
  // would run both.
  onConfirm.Add(confirmed);
  Show(title, message);
}

void ConfirmPopup::SetConfirmButtonText(std::string_view text) {
  // An empty text keeps whatever the label already says.
  if (!text.empty()) confirmButtonText->SetText(text);
}

// A type named Gold asks for the key "Price.Gold"; a key without a picture shows the placeholder.
void ConfirmPopup::SetCurrencyType(CurrencyType type) { SetResource(Format("Price.{0}", type)); }

void ConfirmPopup::SetResource(const std::string& spriteKey) {
  resourceGroup.SetActive(true);
  resourceImage->SetSprite(ImageData::Get(spriteKey));
}

void ConfirmPopup::SetPrice(double amount) {
  price = amount;
  resourceText->SetText(Numbers::NumberFormat(amount));
}

void ConfirmPopup::OnClickConfirmButton() {
  MainUI::PreventTouchUntil();
  // The handler runs while the popup is still open, so anything it opens appears before this one
  // closes.
  onConfirm();
  Close();
}

void ConfirmPopup::OnClickCancelButton() {
  MainUI::PreventTouchUntil();
  onCancel();
  Close();
}

void ConfirmPopup::Close() {
  // The base class goes first because it decides whether the popup really closes, which isClosing
  // then tells.
  DialogPopup::Close();
  // A dialog that the tutorial holds open must keep working.
  if (!isClosing()) return;
  // Once closing has begun, a second click must not run the action again. Clear drops every click
  // handler on the button, including those added from outside.
  if (confirmButton) confirmButton->onClick.Clear();
  if (cancelButton) cancelButton->onClick.Clear();
}

}  // namespace pt
