#include "ui/popups/DialogPopup.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(DialogPopup);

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
