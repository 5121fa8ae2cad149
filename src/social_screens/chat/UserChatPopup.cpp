/*
 * Fills and runs the public chat screen from the message list that the shared chat manager holds.
 * OnCreate hides the templates and wires the buttons; OnShow then builds the channel rows, draws
 * the log and adds a local notice. Each drawn line goes through AddChatData, which keeps the
 * message beside its row in chatList, and the duplicate check, the report's history and the
 * rebuild on a channel change all read that list. A tap on another player's line stores its
 * message as the selection that the menu's actions work from.
 */
#include "social_screens/chat/UserChatPopup.h"

#include "core/boot/ManagerInitializer.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendInfo.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widget.h"
#include "social/SNGManager.h"
#include "social/SocialRecords.h"
#include "social_screens/blocks/BanUserPopup.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/localization/TextExtensions.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(UserChatPopup);

namespace {

constexpr std::string_view Space = " ";
constexpr float ScrollDelay = 0.5f;

std::string OwnUid() {
  const auto auth = AuthenticationManager::Instance();
  return auth ? auth->UserId() : "";
}

int ChatBanCount() {
  return PlayData::HasMyData() ? static_cast<int>(PlayData::MyData().ChatBannedUsers().size()) : 0;
}

FriendInfo SenderInfo(const ClientChatData& message) {
  return {.uid = message.serverData.uid,
          .snsId = message.serverData.snsId,
          .nickname = message.serverData.nickname};
}

// The chat's language in its own words, such as "Русский": the tree's node takes the English name.
std::string LanguageName() {
  return Locale::Get(UserChatManager::GetChatLanguage(), "ui.settings.language.btn");
}

std::string NicknameOrNovice(const std::string& nickname) {
  return Strings::IsBlank(nickname) ? Locale::Get("ui.chat.novice") : nickname;
}

// Creates a missing manager and logs that as an error. The result can still be null, so
// BuildChannelList and SendChat check it. Methods that only read the chat use
// UserChatManager::Instance() and create nothing.
Ref<UserChatManager> Chat() {
  if (!UserChatManager::Instance()) {
    ManagerInitializer::CreateUserChatManager();
    Log::Error("UserChatManager is null, created");
  }
  return UserChatManager::Instance();
}

}  // namespace

// A popup that is already tracked is returned without another Show. OnShow clones a set of channel
// rows, and a second run on the same popup would add them again.
Ref<UserChatPopup> PopupManager::OpenUserChat() {
  if (CurrentUserChatpopup) return CurrentUserChatpopup;
  const auto popup = Create<UserChatPopup>("chat/UserChatPopup");
  Track(CurrentUserChatpopup, popup);
  popup->Show();
  return popup;
}

void UserChatPopup::OnCreate() {
  Popup::OnCreate();
  inputField->SetCharacterLimit(InputLimit);
  chatTemplateObj.SetActive(false);
  chatAnnounceTemplateObj.SetActive(false);
  channelSelectBaseObj.SetActive(false);
  channelInfoTemplateObj.SetActive(false);
  channelBackButton.SetActive(false);
  channelObj.SetActive(false);
  CloseUserInfo();
  chatBannedUserWindowBase.SetActive(false);
  chatBannedUserSlotTemplate.SetActive(false);

  // A one-time correction: AddChatData arms the flag, and the next scroll event puts the log at
  // the stored position. The flag is cleared before the position is set, so a scroll event raised
  // by that change returns at once instead of looping.
  chatScrollbar->onScrolled.Add(this, [this](float) {
    if (!std::exchange(lateChangeScrollValueOn, false)) return;
    chatScrollbar->SetNormalizedPosition(lateChangeScrollValue);
  });
  inputField->onSubmit.Add(this, [this] { SendChat(); });
  inputTextButton->onClick.Add(this, [this] {
    inputField->Select();
    MainUI::PreventTouchUntil(10);
  });
  sendChatButton->onClick.Add(this, &UserChatPopup::SendChat);
  channelSelectOnButton->onClick.Add(this, [this] {
    channelObj.SetActive(true);
    channelBackButton.SetActive(true);
    MarkCurrentChannel();
  });
  channelBackButton->onClick.Add(this, [this] {
    channelObj.SetActive(false);
    channelBackButton.SetActive(false);
  });
  userInfoBackButton->onClick.Add(this, &UserChatPopup::CloseUserInfo);
  userInfoVisitButton->onClick.Add(this, &UserChatPopup::VisitSelectedUser);
  userInfoFollowButton->onClick.Add(this, &UserChatPopup::FollowSelectedUser);
  userInfoReportButton->onClick.Add(this, &UserChatPopup::ReportSelectedUser);
  userInfoBanButton->onClick.Add(this, &UserChatPopup::MuteSelectedUser);
  openChatBannedUserWindowButton->onClick.Add(this, &UserChatPopup::ShowChatBannedUserPopup);
  chatBannedUserWindowCloseButton->onClick.Add(this, &UserChatPopup::HideChatBannedUserPopup);
  editChatButton->onClick.Add(this, [] { PopupManager::Instance()->OpenUserChatEditPopup(); });
}

void UserChatPopup::OnShow() {
  BuildChannelList();
  RefreshChatLog();
  RefreshHeader();
  ScrollToBottomSoon();
  if (const auto chat = UserChatManager::Instance()) chat->HideSmallChat();
  AddChatData(UserChatManager::GetLocalNoticeChat());
}

// The channel handler captures this popup, so it has to be taken off a manager that lives on.
// Instance() is used because Chat() could create a manager during the teardown.
void UserChatPopup::OnDestroy() {
  if (const auto chat = UserChatManager::Instance()) chat->onChangeChannel.Remove(this);
  Popup::OnDestroy();
}

// A negative countdown means that no scroll is due. From 0.5, frames of 0.2 seconds lead to 0.3,
// 0.1 and -0.1, so the third frame scrolls, once. ScrollToBottomSoon restarts the wait, and a
// burst of lines ends in one scroll.
void UserChatPopup::OnUpdate() {
  if (scrollToBottomIn < 0) return;
  scrollToBottomIn -= Time::UnscaledDelta();
  if (scrollToBottomIn < 0) chatScrollbar->ScrollToEnd(0.2f);
}

void UserChatPopup::ScrollToBottomSoon() { scrollToBottomIn = ScrollDelay; }

void UserChatPopup::BuildChannelList() {
  const auto chat = Chat();
  if (!chat) return;
  // Channels run from 1 up to and including the configured count: 3 gives rows for 1, 2 and 3, and
  // 0 gives none. channelList is not emptied first, so this should run once for a popup.
  for (int i = 1; i <= chat->configData.maxChannelCount; ++i) {
    const Ref<SceneObject> row = channelInfoTemplateObj->Clone(channelInfoTemplateObj->parent());
    row->SetName("channel" + std::to_string(i));
    row->SetActive(true);
    TextExtensions::SetText(*row->FindNearest("channelText")->RequireComponent<Text>(),
                            Locale::Get("ui.chatChannel", LanguageName(), i));
    row->RequireComponent<Button>()->onClick.Add(this, [this, i] {
      channelObj.SetActive(false);
      channelBackButton.SetActive(false);
      if (const auto chat = UserChatManager::Instance()) chat->ChangeChannel(i);
    });
    channelList.push_back(row);
  }
  chat->onChangeChannel.Set(this, [this] { AddChatData(UserChatManager::GetLocalNoticeChat()); });
}

void UserChatPopup::MarkCurrentChannel() {
  const auto chat = UserChatManager::Instance();
  for (size_t i = 0; i < channelList.size(); ++i) {
    // Rows count from 0 and channels from 1, so row 4 is marked for channel 5. Without a manager
    // no row is marked.
    if (const Ref<SceneObject> mark = channelList[i]->FindNearest("selected"))
      mark->SetActive(chat && static_cast<int>(i) + 1 == chat->channelNo);
  }
}

void UserChatPopup::RefreshHeader() {
  const auto chat = UserChatManager::Instance();
  TextExtensions::SetText(*channelText,
                          Locale::Get("ui.chatChannel", LanguageName(), chat ? chat->channelNo : 1));
}

// How many of the oldest messages to leave out so that at most MaxShownChats are drawn: 130
// messages give 30, and 60 give 0 rather than -40. The size becomes an int before the subtraction,
// because an unsigned one would wrap round to a huge number.
int UserChatPopup::GetSkipCount() const {
  const auto chat = UserChatManager::Instance();
  return chat ? std::max(0, static_cast<int>(chat->chatList.size()) - MaxShownChats) : 0;
}

// Adds what the log lacks and leaves drawn rows alone, so it can be called repeatedly. A message
// counts as drawn when a row that is not local has its key. Undrawn messages of muted players are
// passed over.
void UserChatPopup::RefreshChatLog() {
  const auto chat = UserChatManager::Instance();
  if (!chat) return;
  const std::vector<ClientChatData> messages = chat->chatList;
  for (size_t i = static_cast<size_t>(GetSkipCount()); i < messages.size(); ++i) {
    const ClientChatData& message = messages[i];
    const auto shown = [&](const ChatObj& row) {
      return !row.chatData.isLocal && row.chatData.key == message.key;
    };
    if (std::ranges::any_of(chatList, shown) || UserChatManager::IsChatBannedUser(message.serverData.uid))
      continue;
    AddChatData(message);
  }
}

void UserChatPopup::AddChatData(const ClientChatData& message) {
  const bool normal = !message.isLocal && message.serverData.chatType == ServerChatData::ChatType_NormalChat;
  const Ref<SceneObject> templ = normal ? chatTemplateObj.ref() : chatAnnounceTemplateObj.ref();
  const Ref<SceneObject> row = templ->Clone(chatListParent);
  row->SetName(normal ? "chat" : "announce");
  row->SetActive(true);
  // The words are another player's: every label of a line draws them literally.
  if (normal) {
    TextExtensions::SetText(*row->FindNearest("senderText")->RequireComponent<Text>(),
                            UserChatManager::SenderOf(message.serverData) + ":");
  }
  TextExtensions::SetText(*row->FindNearest("chatText")->RequireComponent<Text>(),
                          UserChatManager::TextOf(message));
  // Local lines get no click handler, and a player's own line can't be tapped, so the user menu
  // opens for other players only.
  if (!message.isLocal) {
    if (const Ref<Button> button = row->GetComponent<Button>()) {
      const bool mine = message.serverData.uid == OwnUid();
      button->SetInteractable(!mine);
      if (!mine) {
        SceneObject* rowObject = row.get();
        // The handler keeps its own copy of the message, so the tap doesn't depend on the
        // manager's list. The plain pointer names the row that the button itself is part of.
        button->onClick.Add(this, [this, message, rowObject] { OpenUserInfo(message, *rowObject); });
      }
    }
  }
  chatList.push_back({message, row});
  // Position 0 is the end of the log. The view follows a new line only when it already stands
  // there or when there is nothing to scroll; a reader who has scrolled up keeps their place.
  if (chatScrollbar->NormalizedPosition() <= 0.001f || chatScrollbar->MaxOffset() <= 0) {
    lateChangeScrollValue = 0;
    lateChangeScrollValueOn = true;
    ScrollToBottomSoon();
  }
}

// Starts the log over. The rows' objects are destroyed while chatList still holds them, and only
// then is the list cleared. With the list empty, the messages need no duplicate check. Local
// notices go as well.
void UserChatPopup::ChangedChannel() {
  RefreshHeader();
  for (const ChatObj& row : chatList) {
    if (row.obj) row.obj->Destroy();
  }
  chatList.clear();
  if (const auto chat = UserChatManager::Instance()) {
    for (size_t i = static_cast<size_t>(GetSkipCount()); i < chat->chatList.size(); ++i)
      AddChatData(chat->chatList[i]);
  }
  ScrollToBottomSoon();
}

// Characters are replaced one for one, so the length stays the same: "a/b,c" becomes "a b c". In
// UTF-8, letters of other scripts have no bytes among those listed and stay whole.
std::string UserChatPopup::CleanTypedText(const std::string& text) {
  std::string cleaned = text;
  for (char& c : cleaned) {
    if (c == '@' || c == ',' || c == '"' || c == ';' || c == '\'' || c == '\\' || c == '/' || c == '\t' ||
        c == '\n' || c == '\r' || c == '\b' || c == '\f')
      c = ' ';
  }
  return cleaned;
}

// An empty input, or a manager that is not ready or is blocked, ends the call before the wait
// popup appears. From then on both callbacks have to hide that popup, or it would stay up. The
// input is cleared only on success.
void UserChatPopup::SendChat() {
  const auto chat = Chat();
  std::string text = inputField->text();
  if (text.empty() || !chat) return;
  if (!chat->IsReadyToSendChat() || chat->IsBlockedToSendChat()) return;
  text = CleanTypedText(text);
  if (GameData::Instance().enableBadWordFiltering) text = chat->FilterBadWord(text);
  NetworkManager::Instance()->ShowNetWaitPopup();
  chat->SendUserChat(ServerChatData::ChatType_NormalChat, text,
                     {this,
                      [this] {
                        inputField->SetText("");
                        NetworkManager::Instance()->HideNetWaitPopup();
                      }},
                     {this, [] {
                        NetworkManager::Instance()->HideNetWaitPopup();
                        // Kept words wait to be sent again; only a missing network is worth a word.
                        if (AuthenticationManager::IsOutage())
                          AuthenticationManager::AlertFailure("required_connection");
                      }});
}

void UserChatPopup::SetChatText(const std::string& text) { inputField->SetText(text); }

void UserChatPopup::OpenUserInfo(const ClientChatData& message, const SceneObject& row) {
  userInfoPopup.SetActive(true);
  userInfoBackButton.SetActive(true);
  // The menu stands just below the line that was tapped, or above it where the log ends, and never
  // outside the log.
  Widget& menu = *userInfoPopup->RequireComponent<Widget>();
  const Widget& card = *userInfoPopup->parent()->RequireComponent<Widget>();
  const Rect line = row.GetComponent<Widget>()->RectIn(card);
  const Rect log = chatScrollbar->widget().RectIn(card);
  const float height = menu.size().y;
  constexpr float Gap = 12;
  // y grows downwards. Take a log from 100 to 700, a menu 200 high and a line at 500 that is 40
  // high: the place below is 552 and the menu would end at 752, so it goes above, to 500 - 200 -
  // 12 = 288.
  float top = line.y + line.height + Gap;
  if (top + height > log.y + log.height) top = line.y - height - Gap;
  // The inner max keeps the upper bound from falling below the lower one, as std::clamp requires.
  // A menu taller than the log starts at the log's top.
  top = std::clamp(top, log.y, std::max(log.y, log.y + log.height - height));
  menu.SetProperty("y", double{top});
  TextExtensions::SetText(*userInfoNickname, NicknameOrNovice(message.serverData.nickname));
  selectedUserChatData = message;
}

void UserChatPopup::CloseUserInfo() {
  userInfoPopup.SetActive(false);
  userInfoBackButton.SetActive(false);
}

void UserChatPopup::VisitSelectedUser() {
  // A copy, because the question is answered later and the selection may be another player's by
  // then.
  const ClientChatData message = selectedUserChatData;
  const std::string& uid = message.serverData.uid;
  if (SNGManager::IsBannedUser(uid)) {
    PopupManager::Instance()->Alert(Space, Locale::Get("ui.sng.alreadyBanned"));
    return;
  }
  if (!SNGManager::Instance() || uid == OwnUid()) return;
  PopupManager::Instance()->Confirm(
      Space, Locale::Get("ui.sng.willYouVisitIsland", NicknameOrNovice(message.serverData.nickname)),
      Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"),
      {this, [message] {
         if (message.serverData.nickname.empty()) {
           PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"),
                                           Locale::Get("ui.sng.waitUntilSngOpen"));
           return;
         }
         if (const auto social = SNGManager::Instance()) social->VisitWithBanCheck(SenderInfo(message));
       }});
}

void UserChatPopup::FollowSelectedUser() {
  const std::string& uid = selectedUserChatData.serverData.uid;
  if (SNGManager::IsBannedUser(uid)) {
    PopupManager::Instance()->Alert(Space, Locale::Get("ui.sng.alreadyBanned"));
    return;
  }
  if (!SNGManager::Instance() || uid == OwnUid()) return;
  SNGFriendListPopup::FollowUser(SenderInfo(selectedUserChatData), {}, {});
}

// Reads the drawn rows and not the manager's list, so it covers only what the log holds since its
// last rebuild. Without a matching row the result is empty.
std::string UserChatPopup::ChatHistoryOf(const std::string& uid) const {
  std::string history;
  for (const ChatObj& row : chatList) {
    if (row.chatData.isLocal || row.chatData.serverData.uid != uid) continue;
    history +=
        std::to_string(row.chatData.serverData.chatType) + " : " + row.chatData.serverData.chatData + "\r\n";
  }
  return history;
}

// The local uid is the reported player's, while the report's own fields name the reporter. The
// report is put together before the question is asked, so its history and time are those of the
// tap, even if the log changes before the answer.
void UserChatPopup::ReportSelectedUser() {
  const ClientChatData message = selectedUserChatData;
  const std::string uid = message.serverData.uid;
  if (!SNGManager::Instance() || uid == OwnUid()) return;
  const auto auth = AuthenticationManager::Instance();
  const ReportChatInfo report{.uid = OwnUid(),
                              .snsId = auth ? auth->snsId : "",
                              .nickname = auth ? auth->snsNickname : "",
                              .chatHistory = ChatHistoryOf(uid),
                              .dateTimeTickUTC = NetworkManager::GetCurrentTime().Ticks()};
  // A blank name reads as the novice's, as the log shows it.
  const std::string nickname = NicknameOrNovice(message.serverData.nickname);
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"), Locale::Get("ui.sng.WillYouReportBadUser", nickname),
      Locale::Get("ui.btn.ok"), Locale::Get("ui.btn.no"),
      {this, [uid, report, nickname] {
         const auto auth = AuthenticationManager::Instance();
         if (!auth) return;
         // The callback uses only its copies and nothing of the popup, so it doesn't need the chat
         // screen to be still open.
         auth->AddReportChat(uid, report, Unowned{[nickname, report](bool added) {
                               if (!added) {
                                 PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"),
                                                                 Locale::Get("ui.sng.reportBadUser"));
                                 return;
                               }
                               DBManager::LogEvent("ReportChat", ToJsonText(report));
                               PopupManager::Instance()->Alert(
                                   Locale::Get("ui.popup.title.notice"),
                                   Locale::Get("ui.confirmPopup.BanReport", nickname));
                             }},
                             {});
       }});
}

void UserChatPopup::MuteSelectedUser() {
  if (SNGManager::IsMaxChatBanCountReached()) {
    PopupManager::Instance()->Alert(Space, Locale::Get("ui.chat.bannedUserList.full") + " " +
                                               Locale::Get("ui.chat.bannedUserList.count"));
    return;
  }
  const FriendInfo sender = SenderInfo(selectedUserChatData);
  const std::string name =
      Strings::IsBlank(sender.Nickname()) ? Locale::Get("ui.chat.novice") : sender.Nickname();
  PopupManager::Instance()->Confirm(Space, Locale::Get("ui.chat.bannedUser.check", name),
                                    Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"),
                                    {this, [this, sender] {
                                       // The ban comes before RefreshChatLog, so that the refresh
                                       // already knows whose undrawn messages to pass over.
                                       if (const auto auth = AuthenticationManager::Instance())
                                         auth->ChatBan(sender);
                                       RefreshChatLog();
                                       CloseUserInfo();
                                     }});
}

// The list is rebuilt at each opening. The old rows go, but the template under the same parent has
// to stay, as the new rows are cloned from it.
void UserChatPopup::ShowChatBannedUserPopup() {
  chatBannedUserWindowBase.SetActive(true);
  chatBannedUserSlotTemplate.SetActive(false);
  noChatBannedUserText.SetActive(false);
  for (const Ref<SceneObject>& row : chatBannedUserListParent->children()) {
    if (row != chatBannedUserSlotTemplate.ref()) row->Destroy();
  }
  RefreshBannedUserListWindow();
  if (!PlayData::HasMyData()) return;
  for (const auto& entry : PlayData::MyData().ChatBannedUsers()) {
    if (!entry) continue;
    const Ref<SceneObject> row = chatBannedUserSlotTemplate->Clone(chatBannedUserListParent);
    row->SetActive(true);
    row->RequireComponent<SNGBannedUserInfoContainer>()->Init(*entry);
  }
}

// Renews the title's count against the limit and shows the empty notice exactly when the count is
// 0. The rows are left as they are.
void UserChatPopup::RefreshBannedUserListWindow() {
  const int count = ChatBanCount();
  TextExtensions::SetText(*chatBannedUserWindowTitle,
                          Format("{0} ({1}/{2})", Locale::Get("ui.chat.bannedUserListtitle"), count,
                                 SNGManager::MaxChatBanCount));
  noChatBannedUserText.SetActive(count == 0);
}

void UserChatPopup::HideChatBannedUserPopup() { chatBannedUserWindowBase.SetActive(false); }

}  // namespace pt
