/*
 * Builds the alert dialog and the manager openers that rest on it, and raises an alert when a save
 * fails. Alert creates the dialog with the caller's close callback, then sets the texts and shows
 * it; AlertError and OpenATTPopup look up their texts and go through Alert. The save listener is
 * added during static initialization, so no screen has to be open for a failure to be reported.
 */
#include "ui/popups/DialogPopup.h"

#include "foundation/player/SaveEvents.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// A file of the store made read-only during play is named, as at a start; else the device is to blame.
[[maybe_unused]] const bool listening = [] {
  SaveEvents::saveFailed().Add(
      Action<const std::filesystem::path&>([](const std::filesystem::path& readOnly) {
        // Without a manager there is nowhere to put a dialog, so the failure passes without one.
        if (const auto popups = PopupManager::Instance()) {
          popups->Alert(Locale::Get("ui.popup.savefailed.title"),
                        readOnly.empty()
                            ? Locale::Get("ui.popup.savefailed.msg")
                            : Locale::Get("ui.popup.savefailed.readonly.msg", readOnly.string()));
        }
      }));
  return true;
}();

}  // namespace

REGISTER_COMPONENT(DialogPopup);

Ref<Popup> PopupManager::Alert(std::string_view title, std::string_view message, const Action<>& onClose) {
  return Create<DialogPopup>("ui/AlertPopup", onClose)->Show(title, message);
}

void PopupManager::AlertError(std::string_view error, const Action<>& onClose, std::string_view title) {
  // With the default title the heading's key becomes "ui.popup.error.title".
  Alert(Locale::Get(Format("ui.popup.{0}", title)), Locale::Get(Format("ui.popup.error.{0}", error)),
        onClose);
}

Ref<Popup> PopupManager::OpenATTPopup(const Action<>& onClose) {
  return Alert(Locale::Get("ui.popup.tracking.title"), Locale::Get("ui.popup.tracking.msg"), onClose);
}

void DialogPopup::OnCreate() {
  Popup::OnCreate();
  if (dismissButton) dismissButton->onClick.Add(this, &DialogPopup::Close);
}

Ref<DialogPopup> DialogPopup::Show(std::string_view title, std::string_view message) {
  if (!title.empty()) SetTitle(title);
  if (!message.empty()) SetMessage(message);
  // This is the base's Show without arguments, which the using declaration in the header keeps
  // visible beside this overload.
  Show();
  return this;
}

}  // namespace pt
