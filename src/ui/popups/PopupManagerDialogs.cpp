/*
 * Builds ready-made dialogs from layouts: alerts, confirmations, passing messages, a waiting popup
 * and text entry. A helper creates its popup and fills it before handing it back, or passes the
 * work on to another helper that does so. The waiting popup is the one these helpers keep hold of,
 * in CurrentWaitingPopup, so that a later call can take it down.
 */
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "ui/localization/Locale.h"
#include "ui/popups/InputFieldPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr std::string_view ToastLayout = "ui/MessagePopup";

// Only the first touch counts, and only in the frame it begins; a finger that is already resting
// does not pass. The empty check has to come before the index.
bool TouchBegan() { return !Input::Touches().empty() && Input::Touches()[0].phase == TouchPhase::Began; }

}  // namespace

Ref<Popup> PopupManager::Alert(std::string_view title, std::string_view message, const Action<>& onClose) {
  return Create<DialogPopup>("ui/AlertPopup", onClose)->Show(title, message);
}

void PopupManager::AlertError(std::string_view error, const Action<>& onClose, std::string_view title) {
  // Both arguments are parts of localization keys, not text to show: an error of "network" looks
  // up "ui.popup.error.network".
  Alert(Locale::Get(Format("ui.popup.{0}", title)), Locale::Get(Format("ui.popup.error.{0}", error)),
        onClose);
}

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
  const Ref<ConfirmPopup> popup =
      Confirm(title, message, confirmButtonText, cancelButtonText, onConfirm, onClose);
  popup->SetCurrencyType(currency);
  popup->SetPrice(price);
  return popup;
}

Ref<MessagePopup> PopupManager::OpenMessagePopup(std::string_view message, float delay, float topMargin,
                                                 float bottomMargin, bool showNext) {
  return OpenMessagePopup(popupUILayerOverlay, message, delay, topMargin, bottomMargin, showNext);
}

Ref<MessagePopup> PopupManager::OpenMessagePopup(Ref<SceneObject> parent, std::string_view message,
                                                 float delay, float topMargin, float bottomMargin,
                                                 bool showNext) {
  const auto toast = CreatePopup(parent, ToastLayout).As<MessagePopup>();
  toast->Show(message, topMargin, bottomMargin, showNext);
  // A delay of 0 or less leaves the toast open until somebody else closes it, which
  // OpenMessageAndWaitForClick relies on.
  if (delay > 0) toast->Close(delay);
  return toast;
}

Ref<MessagePopup> PopupManager::OpenMessagePopup(std::string_view message, float delay, Alignment vertical) {
  const auto toast = Create<MessagePopup>(ToastLayout);
  toast->Show(message, vertical);
  if (delay > 0) toast->Close(delay);
  return toast;
}

// The message is taken by value so that the coroutine owns its text across the waits.
Routine PopupManager::OpenMessageAndWaitForClick(std::string message, float topMargin, float bottomMargin,
                                                 float preDelay, float closeDelay) {
  const Ref<MessagePopup> toast = OpenMessagePopup(message, 0, topMargin, bottomMargin);
  co_await Seconds(preDelay);
  // Touches that begin during preDelay are not counted, so a tap made before the player could read
  // the message does not close it.
  co_await Until(TouchBegan);
  // The toast may have gone during the waits.
  if (toast) toast->Close(closeDelay);
  // Whoever awaits this goes on one second after the closing delay: 1.5 seconds after the touch
  // for a closeDelay of 0.5.
  co_await Seconds(closeDelay + 1);
}

Ref<Popup> PopupManager::ShowWaitingPopup(bool useTransparent) {
  // Nobody could remove an earlier one any more.
  HideWaitingPopup();
  CurrentWaitingPopup = CreatePopup("ui/WaitingPopup");
  if (useTransparent) {
    CurrentWaitingPopup->GetComponent<Image>()->SetAlpha(0);
    CurrentWaitingPopup->Bind("card")->SetActive(false);
  }
  CurrentWaitingPopup->Show();
  return CurrentWaitingPopup;
}

void PopupManager::HideWaitingPopup() {
  // The field is emptied before Dismiss runs, so a second call, even one made from inside Dismiss,
  // finds null and does nothing.
  if (const Ref<Popup> popup = std::exchange(CurrentWaitingPopup, nullptr)) popup->Dismiss();
}

Ref<InputFieldPopup> PopupManager::OpenInputFieldPopup(std::string title,
                                                       const Action<const std::string&>& callback) {
  const auto popup = Create<InputFieldPopup>("ui/InputFieldPopup");
  // Title and callback are set before Show, so they are already there when the popup opens.
  popup->title = std::move(title);
  popup->callback = callback;
  popup->Show();
  return popup;
}

Ref<Popup> PopupManager::OpenATTPopup(const Action<>& onClose) {
  return Alert(Locale::Get("ui.popup.tracking.title"), Locale::Get("ui.popup.tracking.msg"), onClose);
}

}  // namespace pt
