#pragma once

// The public chat: players of one language talk in a few channels, and the game announces notable moments
// there. Lines live for seconds on the server, in the chat tree: each game deletes its own a few seconds
// after writing them, and keeps in memory what it has heard. The newest line shows as a short toast while
// the chat screen is closed.

#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogue/GameRemoteConfig.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/base/Action.h"
#include "platform/base/DateTime.h"
#include "platform/base/Record.h"
#include "platform/services/RealtimeNode.h"
#include "platform/services/SystemLanguage.h"

namespace pt {

struct CatBaseData;
struct CostumePartData;
class UserChatToast;

// One line as the server keeps it, written as compact JSON text in this field order.
struct ServerChatData {
  static constexpr int ChatType_NormalChat = 0;
  static constexpr int ChatType_InviteCat = 1;
  static constexpr int ChatType_GetCostumeItem = 2;
  static constexpr int ChatType_AchieveMate = 3;

  std::string uid;
  std::string snsId;
  std::string nickname;
  int chatType = ChatType_NormalChat;
  // The typed text, or the key of the cat or costume part announced.
  std::string chatData;

  RECORD_FIELDS(uid, snsId, nickname, chatType, chatData);
};

// A line heard from the server, or a notice made on the device.
struct ClientChatData {
  // The line's key on the server; for a local notice, the text to show.
  std::string key;
  ServerChatData serverData;
  int64_t serverTimestamp = 0;
  DateTime uploadTimeInUtc;
  // Where it came from, so that an own line is deleted there even after a change of channel.
  std::optional<RealtimeNode> db;
  bool isLocal = false;
};

// The node "config" of the chat tree. Values that it lacks keep these.
struct ChatConfig {
  // How long the server keeps a line; the game uses it for nothing else.
  int expireTimeInSec = 15;
  // The age in seconds, by server time, at which a game deletes its own line.
  int expireTimeInSecClient = 7;
  int maxChannelCount = 3;
  // Where each kind of line goes: 0 nowhere, 2 the language's "all", 3 everybody, others the channel.
  int normalChatNoticeLevel = 1;
  int inviteCatNoticeLevel = 1;
  int getCostumeNoticeLevel = 1;
  int achieveMateNoticeLevel = 1;
};

class UserChatManager : public PersistentSingleton<UserChatManager> {
 public:
  static constexpr char GlobalChannelName[] = "Global";
  static constexpr int DefaultChannelNo = 1;
  static constexpr float ChatShowTime = 5.0f;
  static constexpr float ConfigRetrySeconds = 10.0f;
  static constexpr float RemoveCheckSeconds = 1.0f;

  static bool UserChatOn() { return GameRemoteConfig::RemoteConfiguserChatOn(); }
  // The remote settings have arrived. A device's first session learns only then that the chat is on: the
  // manager is made if the game's scene is already up, and the chat buttons follow the switch either way.
  static void FollowSwitch();

  void ChangeChannel(int channelNo);
  // Writes one line. Exactly one of the actions runs, once the server has answered, or at once when the line
  // has nowhere to go (no channel yet, or its kind is switched off).
  void SendUserChat(int chatType, const std::string& chatData, Action<> onSuccess, Action<> onFailed);
  bool IsReadyToSendChat();
  bool IsBlockedToSendChat();
  std::string FilterBadWord(const std::string& text);

  void AnnounceInviteCat(const CatBaseData& cat);
  void AnnounceAchieveMate(const CatBaseData& cat);
  void AnnounceGetCostume(const std::string& key, const CostumePartData& costumeData);

  static SystemLanguage GetChatLanguage();
  // A language's name in the tree, such as "Korean".
  static std::string ChatLanguageName(SystemLanguage language);
  // The line as shown, without markup: the sender is drawn apart from the words (SenderOf, TextOf), and the
  // words are never read as markup.
  static std::string GetChatString(const ClientChatData& message);
  // The sender as shown: the name, or the novice's, with the last four characters of the friend code.
  static std::string SenderOf(const ServerChatData& data);
  // What follows the sender: the typed words, or the announcement's sentence.
  static std::string TextOf(const ClientChatData& message);
  static std::string GetSnsId(const std::string& snsId);
  // Whether the player has muted the sender.
  static bool IsChatBannedUser(const std::string& uid);
  static ClientChatData GetLocalNoticeChat();

  void HideSmallChat();
  void SetShowAnnounceOn(bool on) { isShowAnnounce = on; }

  // The toast shows a copy of the message, cut to two lines; the message itself is kept whole.
  void ShowSmallChat(const ClientChatData& message);

  // Read by the chat screen.
  std::vector<ClientChatData> chatList;
  int channelNo = DefaultChannelNo;
  ChatConfig configData;
  Action<> onChangeChannel;

  // The rest of the state, open to the tests.
  std::vector<ClientChatData> removeFromServerList;
  std::optional<RealtimeNode> chatDB;
  std::optional<RealtimeNode> chatAllChannelDB;
  std::optional<RealtimeNode> globalDB;
  bool refreshOnce = true;
  bool inited = false;
  bool isShowAnnounce = true;
  int chatSendCount = 3;
  std::string pattern;
  CooldownChecker cooldownShowChat;
  CooldownChecker cooldownRemoveChat;
  CooldownChecker cooldownCheckInitChatDB;

  // The heard content of one node, as a listener delivers it.
  void OnValueChanged(const RealtimeNode& node, const Answer<Json>& answer);
  // Reads the values of the "config" node into the configuration, in their fixed order, up to the first that
  // is missing or no whole number.
  void ApplyConfig(const Json& config);
  void RemoveExpiredOwnChats();
  bool IsToastShown() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;

 private:
  void ReadConfig();
  void InitDB(int channel);
  void MoveToLanguage();
  int NoticeLevelOf(int chatType) const;
  void BuildPattern();

  Ref<UserChatToast> toast;
  bool readingConfig = false;
  // The language whose nodes are heard. The player may switch the game's language at any time, and then
  // hears and writes in the new one's channel at once, as the screen's header says.
  SystemLanguage heardLanguage = SystemLanguage::English;
  int chatListener = 0;
  int allChannelListener = 0;
  int globalListener = 0;
};

}  // namespace pt
