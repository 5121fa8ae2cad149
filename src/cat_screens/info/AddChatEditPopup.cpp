/*
 * Takes a short line of text from the player and hands it to the open cat panel's OnAddChat.
 */
#include "cat_screens/info/AddChatEditPopup.h"

#include "cat_screens/info/CatInfoPopup.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(AddChatEditPopup);

Ref<AddChatEditPopup> PopupManager::OpenAddChatEditPopup() {
  const auto popup = Create<AddChatEditPopup>("cat_screens/AddChatEditPopup");
  popup->Show();
  return popup;
}

void AddChatEditPopup::OnCreate() {
  FieldEditPopup::OnCreate();
  // The field is limited to 40 characters, after the base class has done its own setup.
  nameInputField->SetCharacterLimit(MaxLength);
}

// The dialog closes whether or not there was anything to send.
void AddChatEditPopup::OnClickConfirmButton() {
  const std::string text = nameInputField->text();
  // The panel may have closed while the player typed, so it is looked up again at this moment.
  if (const auto popups = PopupManager::Instance(); !text.empty() && popups && popups->CurrentCatInfoPopup)
    popups->CurrentCatInfoPopup->OnAddChat(text);
  Close();
}

void AddChatEditPopup::OnShow() {
  SelectInputField();
  ConfirmPopup::OnShow();
}

}  // namespace pt
