/*
 * Runs the realtime chat. OnUpdate waits for a signed-in player and a loaded locale, then reads
 * the config, joins a channel and follows the game's language. Listeners on the channel, the
 * language's "all" node and the global node feed OnValueChanged, which adds lines to chatList and
 * alerts the chat screen or the toast. A sent line is not added locally: it comes back through a
 * listener, which is also how own lines get queued for deletion. Changing channel or language
 * clears chatList and calls InitDB, which does nothing until the config has been answered.
 */
#include "social_screens/chat/UserChatManager.h"

#include "core/boot/ManagerInitializer.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendInfo.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Masking.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "social_screens/chat/UserChatPopup.h"
#include "social_screens/chat/UserChatToast.h"
#include "social_screens/visit/MainSNGUI.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(UserChatManager);

namespace {

RealtimeNode ChatRoot() { return RealtimeNode::At(GameData::FirebaseChatDBURL()); }

// Languages with nodes of their own; GetChatLanguage puts players of any other language into the
// English ones.
constexpr SystemLanguage ChatLanguages[] = {SystemLanguage::Dutch,
                                            SystemLanguage::English,
                                            SystemLanguage::French,
                                            SystemLanguage::German,
                                            SystemLanguage::Indonesian,
                                            SystemLanguage::Italian,
                                            SystemLanguage::Japanese,
                                            SystemLanguage::Korean,
                                            SystemLanguage::Portuguese,
                                            SystemLanguage::Russian,
                                            SystemLanguage::Spanish,
                                            SystemLanguage::Swedish,
                                            SystemLanguage::Thai,
                                            SystemLanguage::Turkish,
                                            SystemLanguage::Vietnamese,
                                            SystemLanguage::ChineseSimplified,
                                            SystemLanguage::ChineseTraditional,
                                            SystemLanguage::Hindi};

// Empty while there is no authentication manager. OnUpdate then does nothing, and OnValueChanged
// takes no line for the player's own.
std::string OwnUid() {
  const auto auth = AuthenticationManager::Instance();
  return auth ? auth->UserId() : "";
}

bool IsChatScreenOpen() {
  const auto popups = PopupManager::Instance();
  return popups && popups->CurrentUserChatpopup;
}

}  // namespace

void UserChatManager::FollowSwitch() {
  if (!UserChatOn()) return;
  const Ref<ManagerInitializer> boot = ManagerInitializer::Instance();
  // In the loading scene "main" makes the manager itself as it opens.
  if (!boot || boot->isLoadingScene) return;
  if (!Instance()) ManagerInitializer::CreateUserChatManager();
  if (const Ref<MainUI> hud = MainUI::Find()) hud->RefreshChatButton();
  if (const Ref<MainSNGUI> panel = MainSNGUI::Current()) panel->InitChatButton();
}

SystemLanguage UserChatManager::GetChatLanguage() {
  const SystemLanguage language = Locale::currentLanguage();
  return std::ranges::find(ChatLanguages, language) != std::end(ChatLanguages) ? language
                                                                               : SystemLanguage::English;
}

// Without player data nobody counts as muted, and the mute list is not asked.
bool UserChatManager::IsChatBannedUser(const std::string& uid) {
  return PlayData::HasMyData() && SNGManager::IsChatBannedUser(uid);
}

// The enumerator's name is part of the server path, so renaming one would send its players to a
// different node.
std::string UserChatManager::ChatLanguageName(SystemLanguage language) { return EnumName(language); }

void UserChatManager::OnStart() {
  chatList.clear();
  // The global node is heard from the start, signed in or not, and never moved.
  globalDB = ChatRoot().Child(GlobalChannelName).Child(std::to_string(DefaultChannelNo));
  globalListener =
      globalDB->Listen({this, [this](const Answer<Json>& answer) { OnValueChanged(*globalDB, answer); }});
  BuildPattern();
}

void UserChatManager::OnQuit() {
  // Zero means that the listener was never started, as when the game quits before a channel was
  // joined.
  for (int listener : {chatListener, allChannelListener, globalListener}) {
    if (listener) RealtimeNode::StopListening(listener);
  }
  PersistentSingleton::OnQuit();
}

void UserChatManager::OnUpdate() {
  if (OwnUid().empty() || !Locale::Initialized()) return;
  const float dt = Time::UnscaledDelta();
  // Joining takes several updates: the config is asked for until an answer sets inited, then
  // InitDB fills chatDB. Until then the toast and deletion timers below do not run.
  if (!chatDB) {
    if (!inited) {
      if (cooldownCheckInitChatDB.CheckTime(ConfigRetrySeconds, dt)) ReadConfig();
      return;
    }
    // The number drawn when the config arrived, or one chosen since.
    InitDB(channelNo);
  } else if (GetChatLanguage() != heardLanguage) {
    MoveToLanguage();
  }
  // The toast's time is counted only while it is shown, because the cooldown is not asked
  // otherwise.
  if (IsToastShown() && cooldownShowChat.CheckTime(ChatShowTime, dt)) HideSmallChat();
  if (cooldownRemoveChat.CheckTime(RemoveCheckSeconds, dt)) RemoveExpiredOwnChats();
}

void UserChatManager::ReadConfig() {
  // One read at a time: a slow answer must not be overtaken by the next retry. A failed answer
  // clears the flag but leaves inited false, so OnUpdate asks again later.
  if (readingConfig) return;
  readingConfig = true;
  ChatRoot().Child("config").Read({this, [this](const Answer<Json>& answer) {
                                     readingConfig = false;
                                     if (!answer.ok())
                                       return Log::Warning("chat config: " + answer.ToString());
                                     ApplyConfig(answer.value);
                                     // The channel is drawn once, on the first good answer, to
                                     // spread players over the channels. The added 1 makes the
                                     // numbers start at 1, and a count of zero or less falls back
                                     // to the default channel.
                                     if (!inited) {
                                       // A draw of its own, so that the game's seeded draws stay as they are.
                                       RandomStream draw(static_cast<uint64_t>(Clock::TrueUtcNow().Ticks()) ^
                                                         std::hash<std::string>{}(OwnUid()));
                                       const int count = configData.maxChannelCount;
                                       channelNo = count > 0 ? draw.Range(0, count) + 1 : DefaultChannelNo;
                                     }
                                     // Set even if ApplyConfig stopped early; the defaults then
                                     // stand in for what was not read.
                                     inited = true;
                                   }});
}

void UserChatManager::ApplyConfig(const Json& config) {
  // The order matters, because reading stops at the first bad value and keeps those before it. If
  // expireTimeInSec is missing, the client's expiry and the channel count are already stored,
  // while the four notice levels keep their old values.
  const std::pair<const char*, int*> order[] = {
      {"expireTimeInSecClient", &configData.expireTimeInSecClient},
      {"maxChannelCount", &configData.maxChannelCount},
      {"expireTimeInSec", &configData.expireTimeInSec},
      {"normalChatNoticeLevel", &configData.normalChatNoticeLevel},
      {"getCostumeNoticeLevel", &configData.getCostumeNoticeLevel},
      {"inviteCatNoticeLevel", &configData.inviteCatNoticeLevel},
      {"achieveMateNoticeLevel", &configData.achieveMateNoticeLevel},
  };
  for (const auto& [name, field] : order) {
    const Json* value = config.isObject() ? config.Find(name) : nullptr;
    std::optional<int> number;
    if (value && !value->isNull() && !value->isObject() && !value->isArray())
      number = Strings::TryParseInt(RealtimeNode::TextOf(*value));
    if (!number) return Log::Error(std::string("chat config: ") + name + " is missing or no whole number");
    *field = *number;
  }
}

// Drops the listeners of the previous channel, if there was one, and starts two new ones for the
// current language. The global listener is left alone.
void UserChatManager::InitDB(int channel) {
  if (!inited) return;
  if (chatDB) {
    RealtimeNode::StopListening(chatListener);
    RealtimeNode::StopListening(allChannelListener);
  }
  heardLanguage = GetChatLanguage();
  const RealtimeNode language = ChatRoot().Child(ChatLanguageName(heardLanguage));
  chatDB = language.Child(std::to_string(channel));
  chatAllChannelDB = language.Child("all");
  // The listeners hold copies of their nodes, since chatDB and chatAllChannelDB are overwritten at
  // the next change. Each line then remembers the node it really came from, which its later
  // deletion depends on.
  const RealtimeNode channelNode = *chatDB;
  const RealtimeNode allNode = *chatAllChannelDB;
  chatListener = chatDB->Listen(
      {this, [this, channelNode](const Answer<Json>& answer) { OnValueChanged(channelNode, answer); }});
  allChannelListener = chatAllChannelDB->Listen(
      {this, [this, allNode](const Answer<Json>& answer) { OnValueChanged(allNode, answer); }});
}

// Takes in the lines of one node that are not yet in chatList, then refreshes the open screen or
// shows the toast. Lines gone from the server stay in chatList, since nothing here removes them.
void UserChatManager::OnValueChanged(const RealtimeNode& node, const Answer<Json>& answer) {
  if (!answer.ok()) return Log::Warning("chat listener: " + answer.ToString());
  const std::string me = OwnUid();
  std::optional<ClientChatData> newest;
  if (answer.value.isObject()) {
    for (const auto& [key, child] : answer.value.members()) {
      const auto known = [&](const ClientChatData& chat) { return chat.key == key; };
      if (std::ranges::any_of(chatList, known)) continue;
      // One unreadable line is logged and skipped without losing the others. It does not enter
      // chatList, so it is tried again with the next answer that contains it.
      try {
        ClientChatData chat{.key = key, .db = node};
        const auto data = FromJsonText<ServerChatData>(child["chat"].AsString());
        if (!data) throw JsonError("no record");
        chat.serverData = *data;
        chat.serverTimestamp = child["timestamp"].AsInt64();
        chat.uploadTimeInUtc = DateTime::FromUnixMilliseconds(chat.serverTimestamp);
        chatList.push_back(chat);
        // The deletion queue outlives a change of channel while chatList is cleared, so a line
        // heard a second time may already be queued.
        if (!me.empty() && chat.serverData.uid == me && !std::ranges::any_of(removeFromServerList, known))
          removeFromServerList.push_back(chat);
        newest = std::move(chat);
      } catch (const std::exception& error) {
        Log::Warning("chat line " + key + " is unreadable: " + error.what());
      }
    }
  }
  if (!PopupManager::Instance()) return;
  // The first answer after the start or a change of channel or language brings lines that were
  // already there, so it shows no toast. The flag is used up even if the screen is closed.
  if (std::exchange(refreshOnce, false)) {
    if (IsChatScreenOpen()) PopupManager::Instance()->CurrentUserChatpopup->RefreshChatLog();
  } else if (!IsChatScreenOpen()) {
    // Only the last new line of an answer can become a toast. If its sender is muted, none is
    // shown, though the line stays in chatList.
    if (newest && !IsChatBannedUser(newest->serverData.uid)) ShowSmallChat(*newest);
  } else {
    PopupManager::Instance()->CurrentUserChatpopup->RefreshChatLog();
  }
}

void UserChatManager::RemoveExpiredOwnChats() {
  if (removeFromServerList.empty()) return;
  const DateTime now = NetworkManager::GetCurrentTime();
  // With the default of 7 seconds, a line aged 6.9 stays for the next check and one aged 7.0 is
  // deleted. It leaves the queue as soon as the removal is requested, so the removal is not
  // repeated.
  std::erase_if(removeFromServerList, [&](const ClientChatData& chat) {
    if ((now - chat.uploadTimeInUtc).TotalSeconds() < configData.expireTimeInSecClient) return false;
    if (chat.db) chat.db->Child(chat.key).Remove();
    return true;
  });
}

int UserChatManager::NoticeLevelOf(int chatType) const {
  switch (chatType) {
    case ServerChatData::ChatType_NormalChat: return configData.normalChatNoticeLevel;
    case ServerChatData::ChatType_InviteCat: return configData.inviteCatNoticeLevel;
    case ServerChatData::ChatType_GetCostumeItem: return configData.getCostumeNoticeLevel;
    case ServerChatData::ChatType_AchieveMate: return configData.achieveMateNoticeLevel;
    // An unknown kind goes to the channel, like level 1.
    default: return 1;
  }
}

void UserChatManager::SendUserChat(int chatType, const std::string& chatData, Action<> onSuccess,
                                   Action<> onFailed) {
  const int level = NoticeLevelOf(chatType);
  // A line with nowhere to go tells its sender so, rather than leaving them waiting for an answer.
  if (level == 0) return onFailed();
  // Level 3 picks the global node and 2 the language's "all"; anything else, such as 1, picks the
  // channel.
  const std::optional<RealtimeNode>& node = level == 3 ? globalDB : level == 2 ? chatAllChannelDB : chatDB;
  if (!node) {
    Log::Warning("chat: no channel yet, nothing was sent");
    return onFailed();
  }
  const auto auth = AuthenticationManager::Instance();
  const ServerChatData record{.uid = OwnUid(),
                              .snsId = auth ? auth->snsId : "",
                              .nickname = auth ? auth->snsNickname : "",
                              .chatType = chatType,
                              .chatData = chatData};
  // The record is stored as JSON text inside the line, and OnValueChanged parses it back the same
  // way. The server fills in the timestamp, so a line's age does not depend on the writer's clock.
  const Json line = Json::Members{{"chat", ToJsonText(record)}, {"timestamp", backend::ServerTimestamp()}};
  node->Update({{RealtimeNode::NewPushKey(), line}},
               {this, [onSuccess, onFailed](const Outcome& outcome) {
                  if (!outcome.ok()) {
                    Log::Error("chat: the line was not sent: " + outcome.ToString());
                    return onFailed();
                  }
                  onSuccess();
                  if (IsChatScreenOpen()) PopupManager::Instance()->CurrentUserChatpopup->RefreshChatLog();
                }});
  // The report status is fetched again after the first line and every third after it.
  if (++chatSendCount >= 3) {
    chatSendCount = 0;
    if (const auto social = SNGManager::Instance()) {
      social->reportChatChecked = false;
      social->RefreshReportChatInfo();
    }
  }
}

// False while the report status is still unknown: the player gets a notice and the status is
// requested, so a later try can pass. SendUserChat makes it unknown again from time to time.
bool UserChatManager::IsReadyToSendChat() {
  const auto social = SNGManager::Instance();
  if (!social || social->reportChatChecked) return true;
  if (const auto popups = PopupManager::Instance())
    popups->Alert(Locale::Get("ui.popup.title.notice"), Locale::Get("ui.sng.waitForReportInfo"));
  social->RefreshReportChatInfo();
  return false;
}

// A status not yet known counts as not blocked here; holding the player back until it arrives is
// the work of IsReadyToSendChat.
bool UserChatManager::IsBlockedToSendChat() {
  const auto social = SNGManager::Instance();
  if (!social || !social->reportChatChecked || !social->reportChatCheckInfo ||
      !social->reportChatCheckInfo->isBlocked)
    return false;
  if (const auto popups = PopupManager::Instance())
    popups->Alert(Locale::Get("ui.popup.title.notice"), Locale::Get("ui.confirmPopup.BlockChat"));
  return true;
}

void UserChatManager::BuildPattern() {
  const std::string& expression = GameData::Instance().badWordRegex;
  // The group makes the word boundaries hold for every alternative: a|b becomes \b(?:a|b)\b. A
  // blank expression stays empty, as wrapping it would give a pattern that matches no word at all.
  pattern = Strings::IsBlank(expression) ? "" : "\\b(?:" + expression + ")\\b";
}

std::string UserChatManager::FilterBadWord(const std::string& text) {
  // Built again while blank, in case the expression was not loaded yet at OnStart.
  if (Strings::IsBlank(pattern)) BuildPattern();
  if (pattern.empty()) return text;
  const auto masked = MaskMatches(text, pattern);
  if (!masked) Log::Error("chat: the bad-word expression is not valid: " + pattern);
  // If the expression is invalid, the text comes back unchanged.
  return masked.value_or(text);
}

void UserChatManager::AnnounceInviteCat(const CatBaseData& cat) {
  if (IsBlockedToSendChat()) return;
  SendUserChat(ServerChatData::ChatType_InviteCat, cat.key, {}, {});
}

void UserChatManager::AnnounceAchieveMate(const CatBaseData& cat) {
  if (IsBlockedToSendChat()) return;
  SendUserChat(ServerChatData::ChatType_AchieveMate, cat.key, {}, {});
}

void UserChatManager::AnnounceGetCostume(const std::string& key, const CostumePartData&) {
  if (IsBlockedToSendChat()) return;
  SendUserChat(ServerChatData::ChatType_GetCostumeItem, key, {}, {});
}

std::string UserChatManager::GetSnsId(const std::string& snsId) {
  const int length = Strings::Length(snsId);
  // ABCDEFGH gives EFGH. Four characters or fewer give dashes, so a short code is never shown
  // whole.
  return length < 5 ? "----" : Strings::Substring(snsId, length - 4);
}

std::string UserChatManager::SenderOf(const ServerChatData& data) {
  const std::string name = data.nickname.empty() ? Locale::Get("ui.chat.novice") : data.nickname;
  return name + "(#" + GetSnsId(data.snsId) + ")";
}

std::string UserChatManager::TextOf(const ClientChatData& message) {
  // A local notice carries its text in the key and has no sender.
  if (message.isLocal) return message.key;
  const ServerChatData& data = message.serverData;
  const std::string sender = SenderOf(data);
  switch (data.chatType) {
    case ServerChatData::ChatType_NormalChat: return data.chatData;
    case ServerChatData::ChatType_InviteCat:
      return Locale::Get("ui.chatEvent.catInvited", sender, Locale::Get("catName." + data.chatData));
    case ServerChatData::ChatType_GetCostumeItem:
      return Locale::Get("ui.chatEvent.getItem", sender, Locale::Get("costume." + data.chatData));
    case ServerChatData::ChatType_AchieveMate:
      return Locale::Get("ui.chatEvent.achieveMate", sender, Locale::Get("catName." + data.chatData));
    default: return "";
  }
}

std::string UserChatManager::GetChatString(const ClientChatData& message) {
  // Only typed lines get the sender put in front; the announcement sentences already contain it.
  if (!message.isLocal && message.serverData.chatType == ServerChatData::ChatType_NormalChat)
    return SenderOf(message.serverData) + ": " + message.serverData.chatData;
  return TextOf(message);
}

ClientChatData UserChatManager::GetLocalNoticeChat() {
  return {.key = Locale::Get("ui.chat.notice"), .isLocal = true};
}

// The same channel number in the other language: what was heard in the old one goes, as at a channel change.
void UserChatManager::MoveToLanguage() {
  chatList.clear();
  // Set before InitDB, so that the new listeners' first answer finds it.
  refreshOnce = true;
  InitDB(channelNo);
  if (IsChatScreenOpen()) PopupManager::Instance()->CurrentUserChatpopup->ChangedChannel();
}

void UserChatManager::ChangeChannel(int no) {
  // Choosing the current channel again keeps the lines heard and does not run onChangeChannel.
  if (no == channelNo) return;
  channelNo = no;
  chatList.clear();
  refreshOnce = true;
  if (IsChatScreenOpen()) PopupManager::Instance()->CurrentUserChatpopup->ChangedChannel();
  InitDB(no);
  onChangeChannel();
}

bool UserChatManager::IsToastShown() const { return toast && toast->IsShown(); }

void UserChatManager::HideSmallChat() {
  if (toast) toast->Hide();
}

void UserChatManager::ShowSmallChat(const ClientChatData& message) {
  if (!PlayData::HasMyData() || !PlayData::MyData().ChatNotification() ||
      !PlayData::IsTutorialCompleteAll() || !isShowAnnounce)
    return;
  // Created at the first line to show and reused for later ones.
  if (!toast) toast = UserChatToast::Create();
  if (!toast) return;
  cooldownShowChat.Reset(ChatShowTime);
  toast->Show(message);
}

}  // namespace pt
