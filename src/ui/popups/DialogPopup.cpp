#include "ui/popups/DialogPopup.h"

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(DialogPopup);

Ref<Popup> PopupManager::Alert(std::string_view title, std::string_view message, const Action<>& onClose) {
  return Create<DialogPopup>("ui/AlertPopup", onClose)->Show(title, message);
}

void PopupManager::AlertError(std::string_view error, const Action<>& onClose, std::string_view title) {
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
  Show();
  return this;
}

}  // namespace pt
