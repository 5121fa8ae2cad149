#include "social_screens/chat/UserChatToast.h"

#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/localization/TextExtensions.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(UserChatToast);

namespace {
constexpr int MaxLines = 2;
constexpr int ShortestCut = 10;
constexpr int CutCharacters = 4;
}  // namespace

Ref<UserChatToast> UserChatToast::Create() {
  const auto popups = PopupManager::Instance();
  if (!popups) return nullptr;
  return Templates::Instantiate("chat/UserChatToast", popups->DefaultPopupUILayer())
      ->RequireComponent<UserChatToast>();
}

void UserChatToast::OnCreate() {
  uiBaseObj.SetActive(false);
  chatTextButton->onClick.Add(this, [] {
    if (const auto popups = PopupManager::Instance()) popups->OpenUserChat();
  });
}

std::string UserChatToast::FittedLine(const ClientChatData& message, const Text& label) {
  std::string line = UserChatManager::GetChatString(message);
  if (message.isLocal || message.serverData.chatType != ServerChatData::ChatType_NormalChat) return line;
  // A copy is cut, so that the log and a report keep the words whole.
  ClientChatData shortened = message;
  std::string& words = shortened.serverData.chatData;
  while (label.CountLines(line) > MaxLines && Strings::Length(words) >= ShortestCut) {
    words = Strings::Left(words, Strings::Length(words) - CutCharacters);
    ClientChatData shown = shortened;
    shown.serverData.chatData = words + "...";
    line = UserChatManager::GetChatString(shown);
  }
  return line;
}

void UserChatToast::Show(const ClientChatData& message) {
  const bool normal = !message.isLocal && message.serverData.chatType == ServerChatData::ChatType_NormalChat;
  // Under every screen that is open: over the island it is in sight, and it never covers a screen's words
  // and buttons, such as the friend code and its copy button at the top of the friend list.
  object().SetAsFirstSibling();
  uiBaseObj.SetActive(true);
  chatObj.SetActive(normal);
  chatAnnounceObj.SetActive(!normal);
  Text& label = normal ? *chatText : *chatAnnounceText;
  TextExtensions::SetText(label, FittedLine(message, *chatText));
}

void UserChatToast::Hide() { uiBaseObj.SetActive(false); }

bool UserChatToast::IsShown() const { return uiBaseObj.ref() && uiBaseObj.ref()->activeSelf(); }

}  // namespace pt
