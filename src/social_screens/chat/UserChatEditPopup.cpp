/*
 * Carries the chat screen's draft into a popup and back: creation copies the screen's input into
 * the field under the screen's own length limit, and confirming writes the edited text back and
 * closes.
 */
#include "social_screens/chat/UserChatEditPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "social_screens/chat/UserChatPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(UserChatEditPopup);

void PopupManager::OpenUserChatEditPopup() { Create<UserChatEditPopup>("chat/UserChatEditPopup")->Show(); }

void UserChatEditPopup::OnCreate() {
  FieldEditPopup::OnCreate();
  nameInputField->SetCharacterLimit(UserChatPopup::InputLimit);
  if (const auto popups = PopupManager::Instance(); popups && popups->CurrentUserChatpopup)
    nameInputField->SetText(popups->CurrentUserChatpopup->InputText());
}

void UserChatEditPopup::OnClickConfirmButton() {
  const std::string text = nameInputField->text();
  // An empty field leaves the popup open and the screen's draft as it was.
  if (text.empty()) return;
  if (const auto popups = PopupManager::Instance(); popups && popups->CurrentUserChatpopup)
    popups->CurrentUserChatpopup->SetChatText(text);
  Close();
}

void UserChatEditPopup::OnShow() {
  SelectInputField();
  ConfirmPopup::OnShow();
}

}  // namespace pt
