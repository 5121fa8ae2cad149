#pragma once

// The public chat's screen: the log of the channel, the channel list, the input, a menu on another player's
// line (visit, follow, report, mute) and the list of muted players. Every word of another player is drawn
// as it was typed.

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/popups/Popup.h"

namespace pt {

class UserChatPopup : public Popup {
 public:
  static constexpr int MaxShownChats = 100;
  static constexpr int InputLimit = 128;

  struct ChatObj {
    ClientChatData chatData;
    Ref<SceneObject> obj;
  };

  void RefreshChatLog();
  void ChangedChannel();
  void AddChatData(const ClientChatData& message);
  void SendChat();
  void SetChatText(const std::string& text);
  std::string InputText() const { return inputField->text(); }
  void RefreshBannedUserListWindow();
  void ShowChatBannedUserPopup();
  void HideChatBannedUserPopup();
  int GetSkipCount() const;

  // The user menu on another player's line, and its actions.
  void OpenUserInfo(const ClientChatData& message, const SceneObject& row);
  void CloseUserInfo();
  void VisitSelectedUser();
  void FollowSelectedUser();
  void ReportSelectedUser();
  void MuteSelectedUser();
  // The sender's lines on the screen, as a report sends them: kind, " : ", words, "\r\n".
  std::string ChatHistoryOf(const std::string& uid) const;
  // The typed text as it is sent: the characters that would break a record or a path become spaces.
  static std::string CleanTypedText(const std::string& text);

  const std::vector<ChatObj>& rows() const { return chatList; }
  const ClientChatData& selected() const { return selectedUserChatData; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void BuildChannelList();
  void MarkCurrentChannel();
  void RefreshHeader();
  void ScrollToBottomSoon();

  Bound<SceneObject> chatTemplateObj{this, "chatTemplateObj"};
  Bound<SceneObject> chatAnnounceTemplateObj{this, "chatAnnounceTemplateObj"};
  Bound<Button> sendChatButton{this, "sendChatButton"};
  Bound<TextInput> inputField{this, "inputField"};
  Bound<Button> channelSelectOnButton{this, "channelSelectOnButton"};
  Bound<SceneObject> channelSelectBaseObj{this, "channelSelectBaseObj"};
  Bound<ScrollView> chatScrollbar{this, "chatScrollbar"};
  Bound<Button> inputTextButton{this, "inputTextButton"};
  Bound<Text> channelText{this, "channelText"};
  Bound<SceneObject> channelObj{this, "channelObj"};
  Bound<SceneObject> channelInfoTemplateObj{this, "channelInfoTemplateObj"};
  Bound<Button> channelBackButton{this, "channelBackButton"};
  Bound<SceneObject> userInfoPopup{this, "userInfoPopup"};
  Bound<Button> userInfoBackButton{this, "userInfoBackButton"};
  Bound<Text> userInfoNickname{this, "userInfoNickname"};
  Bound<Button> userInfoVisitButton{this, "userInfoVisitButton"};
  Bound<Button> userInfoFollowButton{this, "userInfoFollowButton"};
  Bound<Button> userInfoReportButton{this, "userInfoReportButton"};
  Bound<Button> userInfoBanButton{this, "userInfoBanButton"};
  Bound<SceneObject> chatListParent{this, "chatListParent"};
  Bound<Button> openChatBannedUserWindowButton{this, "openChatBannedUserWindowButton"};
  Bound<SceneObject> chatBannedUserWindowBase{this, "chatBannedUserWindowBase"};
  Bound<SceneObject> chatBannedUserSlotTemplate{this, "chatBannedUserSlotTemplate"};
  Bound<SceneObject> chatBannedUserListParent{this, "chatBannedUserListParent"};
  Bound<Button> chatBannedUserWindowCloseButton{this, "chatBannedUserWindowCloseButton"};
  Bound<Text> chatBannedUserWindowTitle{this, "chatBannedUserWindowTitle"};
  Bound<SceneObject> noChatBannedUserText{this, "noChatBannedUserText"};
  // Opens the roomier editor.
  Bound<Button> editChatButton{this, "editChatButton"};

  std::vector<ChatObj> chatList;
  std::vector<Ref<SceneObject>> channelList;
  bool lateChangeScrollValueOn = false;
  float lateChangeScrollValue = 0;
  ClientChatData selectedUserChatData;
  float scrollToBottomIn = -1;
};

}  // namespace pt
