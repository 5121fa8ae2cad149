// The panel's tabs, and the part that it shows where friends come in: the diary of an own cat, another
// player's travelling cat staying here, and a friend's cat on the friend's island. Each shows the lines left
// on the cat, with the author's picture, a way to visit the author and, where the player may, to remove it.

#include <algorithm>

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/info/SNGQuestItem.h"
#include "cats/Cat.h"
#include "cats/talk/CatTalk.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Reporting.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/localization/TextExtensions.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TabButton.h"
#include "world/drops/DropRewardUI.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using Type = FriendActionType;

// Fills the panel's social part and keeps its list of lines in step with what the online services
// confirm. A redraw picks one of three layouts, each of which asks for older lines and sets the
// counters. Rows come from three kinds of record, and AddChatObj turns each into a clone of one
// template row and an entry in messengerCatChatItemList. Adding and removing lines goes through
// callbacks that change rows, chatCount and the shown number together. Pictures are requested by
// uid, polled in OnUpdate and handed to the rows whose record carries that uid.
constexpr float PicturePollSeconds = 0.3f;
// The social guide of the diary, and of a friend's cat that asks for a heart.
constexpr int DiaryGuide = 1;
constexpr int GiveHeartGuide = 2;

// Gives an empty string without an AuthenticationManager, so a comparison with a line's uid may
// have to rule out empty uids as well, as AddChatObj does before it offers removal.
std::string OwnUid() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  return auth ? auth->UserId() : "";
}

// Checks the instance as well as the switch, which lets UpdateHeartCountText use
// SNGManager::Instance() without another test.
bool SocialOn() { return SNGManager::SngOn() && SNGManager::Instance(); }

// Gives null if the row, the named child or the component is absent, so callers test the result
// once.
template <class T>
Ref<T> RowPart(const Ref<SceneObject>& row, std::string_view name) {
  const Ref<SceneObject> part = row ? row->FindNearest(name) : nullptr;
  return part ? part->GetComponent<T>() : nullptr;
}

// Other players' words: never markup.
void SetPlain(const Ref<Text>& label, std::string_view text) {
  if (label) TextExtensions::SetText(*label, text);
}

// Diary lines are compared by tick, author and text together: the same words sent by one author at
// two ticks remain two lines.
bool SameLine(const ChatHistoryData& a, const ChatHistoryData& b) {
  return a.tick == b.tick && a.uid == b.uid && a.chat == b.chat;
}

}  // namespace

void CatInfoPopup::InitTabs() {
  giveHeartButton->onClick.Set(this, [this] { OnClickGiveHeartButton(giveHeartButton.ref()); });
  socialWindow->WhenMade([this] {
    QuestGiveBtn->onClick.Set(this, &CatInfoPopup::OnClickQuestGiveButton);
    // Pulled past its top, the list asks for older lines.
    sngReplyScrollRect->onScrolled.Set(this, [this](float position) {
      // A position of exactly 1 is the top itself and asks for nothing. Once an empty page has
      // come, GetCatChatMore returns at once, however often the list is pulled.
      if (position > 1) GetCatChatMore();
    });
    if (SNGManager::SngOn() && SNGManager::IsMyData()) InitChatInputField();
  });
  defaultTab->Select(true);
  diaryTab->Select(false);
  const Ref<SNGManager> manager = SNGManager::Instance();
  // Decided once here and relied on by ChangeTab, which refuses the diary while this is false. The
  // manager is tested before IsDiaryOn is called on it.
  isDiaryOn = SNGManager::SngOn() && SNGManager::IsMyData() && manager && manager->IsDiaryOn();
  diaryTab.SetActive(isDiaryOn);
  defaultTab->onClick.Add(this, [this] { ChangeTab(TabMode::Default); });
  diaryTab->onClick.Add(this, [this] { ChangeTab(TabMode::Diary); });
}

void CatInfoPopup::ChangeTab(TabMode mode) {
  if (mode == TabMode::Diary && !isDiaryOn) return;
  // Taken before tabMode is overwritten. A click on the tab already open still redraws the panel,
  // but does not fetch the picture, start the guide or save again.
  const bool changed = tabMode != mode;
  tabMode = mode;
  defaultTab->Select(mode == TabMode::Default);
  diaryTab->Select(mode == TabMode::Diary);
  UpdateDisplay();
  if (mode != TabMode::Diary || !changed) return;
  GetThumbnail(OwnUid());
  if (PlayData::HasMyData() && !PlayData::MyData().IsSngGuideClear(DiaryGuide)) {
    // Marked as seen before the guide starts, so opening the diary again does not start it a
    // second time.
    PlayData::MyData().SetClearSngGuide(DiaryGuide);
    if (const Ref<TutorialManager> lessons = TutorialManager::Instance()) lessons->StartSocialChatGuide();
  }
  PlayData::SetSaveData();
}

// True for a travelling cat on the player's own island whose owner is known and is somebody else.
// A cat that carries the player's own uid, or no owner uid, falls through to the own-cat layout in
// ShowSocialPart.
bool CatInfoPopup::IsVisitingTravelCat() const {
  const MessengerCatData& travel = data->messengerCatData;
  if (!SNGManager::IsMyData() || !SNGManager::SngOn() || !travel.travelCat) return false;
  return !travel.ownerInfo.uid.empty() && travel.ownerInfo.uid != OwnUid();
}

// Called by the redraw for whatever is not the default tab of an own cat.
void CatInfoPopup::ShowSocialPart() {
  if (!SNGManager::SngOn()) return;
  socialWindow.SetActive(true);
  heartChatInfoWindow.SetActive(true);
  if (IsVisitingTravelCat()) return InitMessengerCatInfo();
  if (!SNGManager::IsMyData()) return InitFriendActionOnFriendIsland();
  UpdateSocialUIOnMyCat();
}

// Decides in AddChatObj whether lines by other authors may be removed too. It checks data because
// the panel may have no cat yet.
bool CatInfoPopup::IsOwnResidentDiary() const {
  return SNGManager::IsMyData() && data && data->type == CatType::resident;
}

// Names whose record holds the lines: the friend on a friend's island, the owner for a travelling
// cat staying here, otherwise the player. GetCatChatMore asks with this uid and AddChatMore
// compares the answer with it, so both must keep using this method or valid pages would be
// dropped.
std::string CatInfoPopup::DiaryOwnerUid() const {
  if (!SNGManager::IsMyData()) return SNGManager::FriendUid();
  if (data && data->type == CatType::messenger && data->messengerCatData.travelCat)
    return data->messengerCatData.ownerInfo.uid;
  return OwnUid();
}

void CatInfoPopup::UpdateSocialUIOnMyCat() {
  giveHeartButton.SetActive(true);
  // Hearts for the player's own cat can be seen but not given.
  giveHeartButton->SetInteractable(false);
  replyBoxObj.SetActive(true);
  sngReplyUI.SetActive(true);
  QuestGiveBtn.SetActive(false);
  sngQuestUI.SetActive(false);
  addReplyBox.SetActive(true);
  GetCatChatMore();
  // These two updates come after the widgets are switched on, because they hide the heart button
  // and the reply box again when the social part is unavailable.
  UpdateHeartCountText();
  UpdateReplyText();
}

void CatInfoPopup::InitFriendActionOnFriendIsland() {
  nickNameText.SetActive(false);
  userThumbnail.SetActive(false);
  myThumbnail.SetActive(false);
  const CatBaseData* kind = data->CatBaseData();
  characterInfo->SetText(kind ? Locale::Get(EnumName(kind->catCharacter)) : "");
  messengerChatObj.SetActive(false);
  const std::string me = OwnUid();
  const std::string owner = SNGManager::FriendUid();
  GetThumbnail(owner);
  // On an island whose uid is the player's own, one request serves both pictures.
  if (owner != me) GetThumbnail(me);
  // Must run before the talk below: for a cat with a request it sets lockTalkChange, which keeps a
  // passing thought from replacing the request in the balloon.
  UpdateSocialUI();
  if (cat) {
    if (kind) {
      if (!lockTalkChange) cat->catTalk->Talk(CatTalkSituation::TrivialThink);
    } else {
      DisplayCatTalk("");
    }
  }
  InitChatInputField();
  // Shows the note when the player's data says that no further heart may be given to this cat now.
  giveHeartTodayObj.SetActive(PlayData::HasMyData() && !PlayData::MyData().AbleToGiveActionOnFriendIsland(
                                                           owner, Type::GiveHeartToIslandCat, data->key));

  // Counting starts over because the loop counts each matching action, including those whose row
  // exists already and which AddChatObj skips. Without the reset, a second redraw would count them
  // twice.
  chatCount = 0;
  if (const Ref<SNGManager> manager = SNGManager::Instance()) {
    for (const auto& action : manager->GetFriendActions(SaveData::DataType::FriendData, true, false)) {
      AddChatObj(false, action->nickname, action->GetChatText(), action->uid, nullptr, action, nullptr);
      // AddChatObj applies the same test itself and returns nothing, so it is repeated here to
      // count just the chat lines left on this cat.
      if (action->actionType == Type::ChatOnIslandCat && action->value3 == data->key) {
        GetThumbnail(action->uid);
        ++chatCount;
      }
    }
  }
  UpdateHeartCountText();
  UpdateReplyText();
}

// Switches between two layouts. Without a request, the reply list, the heart button and the chat
// button are all on. With one, the request replaces the reply list, and just the controls that can
// meet it remain.
void CatInfoPopup::UpdateSocialUI() {
  heartChatInfoWindow.SetActive(!cat || !cat->sngQuest ||
                                cat->sngQuest->sngQuestType == Type::GiveHeartToIslandCat);
  if (!cat || !cat->sngQuest) {
    giveHeartButton.SetActive(true);
    replyBoxObj.SetActive(true);
    sngReplyUI.SetActive(true);
    addReplyBox.SetActive(true);
    QuestGiveBtn.SetActive(false);
    sngQuestUI.SetActive(false);
    GetCatChatMore();
    return;
  }
  const SNGQuestInfo& quest = *cat->sngQuest;
  sngReplyUI.SetActive(false);
  sngQuestUI.SetActive(true);
  if (const Ref<SceneObject> row = object().FindDescendant("sngQuestItem"))
    if (const Ref<SNGQuestItem> item = row->GetComponent<SNGQuestItem>()) item->Init(cat, cat->sngQuest);
  // The chat button stays for a request that asks for a line, and goes for the other kinds.
  addReplyBox.SetActive(quest.sngQuestType == Type::ChatOnIslandCat);
  if (quest.sngQuestType == Type::GiveHeartToIslandCat) {
    QuestGiveBtn.SetActive(false);
    if (PlayData::HasMyData() && !PlayData::MyData().IsSngGuideClear(GiveHeartGuide)) {
      // Recorded before the guide opens, so a later redraw of a cat that wants a heart does not
      // open it again.
      PlayData::MyData().SetClearSngGuide(GiveHeartGuide);
      if (const Ref<TutorialManager> lessons = TutorialManager::Instance())
        lessons->StartGiveHeartQuestGuide(Ref<CatInfoPopup>(this));
    }
    PlayData::SetSaveData();
  } else {
    giveHeartButton.SetActive(false);
    replyBoxObj.SetActive(false);
    // The give button belongs to one kind of request, and goes once that request is completed.
    QuestGiveBtn.SetActive(quest.sngQuestType == Type::GiveChuru && !quest.completed);
  }
  // DisplayCatTalk returns at once while the lock is set, and an earlier redraw may have left it
  // set. It is lifted for this one line and set again, so that later talk cannot cover the
  // request.
  lockTalkChange = false;
  DisplayCatTalk(quest.GetCatTalk());
  lockTalkChange = true;
}

void CatInfoPopup::InitMessengerCatInfo() {
  const MessengerCatData& travel = data->messengerCatData;
  if (!travel.travelCat) return;
  // A copy, because the click handler below captures it and runs long after this method has
  // returned.
  const FriendMessage owner = travel.ownerInfo;
  userInfoBase.SetActive(true);
  userInfoBase->onClick.Set(this, [owner] { SNGManager::AskToVisit(owner); });
  QuestGiveBtn.SetActive(false);
  sngQuestUI.SetActive(false);
  sngReplyUI.SetActive(true);
  addReplyBox.SetActive(true);
  giveHeartButton.SetActive(true);
  giveHeartButton->SetInteractable(true);
  replyBoxObj.SetActive(true);
  GetCatChatMore();

  nickNameText.SetActive(true);
  SetPlain(nickNameText.ref(), Locale::Get("ui.travelcat.username", owner.nickname));
  const CatBaseData* kind = data->CatBaseData();
  characterInfo->SetText(kind ? Locale::Get(EnumName(kind->catCharacter)) : "");
  SetPlain(catMessageText.ref(), owner.message);
  heartCountText->SetText(Numbers::NumberFormat(data->GetHeartCount()));
  // A first value from the cat's data; RefreshChatListOnTravelCat, at the end, writes the number
  // of lines it has counted over it.
  replyCountText->SetText(Numbers::NumberFormat(data->replyChatCount));

  messengerChatObj.SetActive(false);
  const std::string me = OwnUid();
  GetThumbnail(owner.uid);
  if (owner.uid != me) GetThumbnail(me);
  InitChatInputField();
  // A heart is kept as an entry in the same list as the chat lines, marked by getHeart, so the
  // player has given one if such an entry carries the player's uid.
  giveHeartTodayObj.SetActive(std::ranges::any_of(travel.chatList, [&](const auto& message) {
    return message && message->getHeart && message->uid == me;
  }));
  RefreshChatListOnTravelCat();
}

// Destroys the cloned rows but spares messengerChatObj, which sits under the same parent and is
// the template that AddChatObj clones. The entries must go with the rows, or later picture updates
// would work on destroyed objects.
void CatInfoPopup::ClearChatObj() {
  const Ref<SceneObject> parent = messengerChatObj->parent();
  if (parent) {
    for (const Ref<SceneObject>& row : parent->children())
      if (row != messengerChatObj.ref()) row->Destroy();
  }
  messengerCatChatItemList.clear();
}

void CatInfoPopup::RefreshChatListOnTravelCat() {
  ClearChatObj();
  chatCount = 0;
  // Copies the list of pointers, so the loop does not depend on the cat's own list staying
  // unchanged while rows are built.
  const auto messages = data->messengerCatData.chatList;
  for (const auto& message : messages) {
    if (!message) continue;
    AddChatObj(false, message->nickname, message->message, message->uid, message, nullptr, nullptr);
    // A heart entry may have a row if it carries words, but it does not count as a reply: two
    // lines and one heart give a chatCount of 2.
    if (message->getHeart) continue;
    GetThumbnail(message->uid);
    ++chatCount;
  }
  UpdateReplyText();
}

// Builds one row from whichever of the three records is set; callers pass one and leave the others
// null. It may return without adding a row, for a line of another cat, a repeated friend action or
// an empty message, so a caller that needs to know must compare the list size, as AddChatItem
// does.
void CatInfoPopup::AddChatObj(bool insert, const std::string& nickname, const std::string& message,
                              const std::string& uid, std::shared_ptr<FriendMessage> chat,
                              std::shared_ptr<FriendAction> friendAction,
                              std::shared_ptr<ChatHistoryData> chatHistoryData) {
  const std::string shownName =
      nickname.empty() ? Locale::Get("ui.SNGInvitedFriendPopup.newUserEvent.noNickYet") : nickname;
  if (friendAction) {
    if (friendAction->actionType != Type::ChatOnIslandCat || friendAction->value3 != data->key) return;
    // Friend actions are matched by author and value1 alone, so the same words left twice by one
    // author on this cat make one row. This also keeps a redraw from adding the rows again.
    const bool shown = std::ranges::any_of(messengerCatChatItemList, [&](const MessengerCatChatItem& item) {
      return item.friendAction && item.friendAction->uid == friendAction->uid &&
             item.friendAction->value1 == friendAction->value1;
    });
    if (shown) return;
  }
  if (chat && chat->message.empty()) return;

  const Ref<SceneObject> parent = messengerChatObj->parent();
  const Ref<SceneObject> row = messengerChatObj->Clone(parent);
  row->SetName("chat");
  row->SetActive(true);
  // A clone is placed last unless insert asks for the top, which is where older diary lines
  // belong.
  if (insert) row->SetSiblingIndex(0);
  SetPlain(RowPart<Text>(row, "nameText"), shownName);
  SetPlain(RowPart<Text>(row, "commentText"), message);
  const Ref<Image> picture = RowPart<Image>(row, "userThumnail");
  // Hidden until ShowPicture has a texture for it, so a row never shows the template's picture as
  // the author's.
  if (picture) picture->object().SetActive(false);

  // Any line of the own cat's diary may go; elsewhere only the player's own lines on a travelling cat or a
  // friend's island. A diary kept by someone else is theirs to clear.
  const bool removable = IsOwnResidentDiary() || (!chatHistoryData && uid == OwnUid() && !uid.empty());
  if (const Ref<Button> remove = RowPart<Button>(row, "RemoveButton")) {
    remove->object().SetActive(removable);
    if (removable) {
      // Copied for the click handler, since message is a reference to the caller's string.
      const std::string line = message;
      const std::string author = shownName;
      remove->onClick.Set(this, [this, row, chat, friendAction, chatHistoryData, line, author] {
        PopupManager::Instance()->Confirm(Locale::Get("ui.popup.title.notice"),
                                          Locale::Get("ui.sng.removeChat", author, line),
                                          Locale::Get("ui.btn.ok"), Locale::Get("ui.btn.cancel"),
                                          {this, [this, row, chat, friendAction, chatHistoryData] {
                                             // The record that is set decides where the line is
                                             // removed from: the travelling cat, the friend's
                                             // island or the player's own diary.
                                             if (chat) return OnRemoveChat(row, chat);
                                             if (friendAction) return OnRemoveChat(row, friendAction);
                                             if (chatHistoryData) OnRemoveChatOnMyCat(row, chatHistoryData);
                                           }});
      });
    }
  }
  if (const Ref<Button> visit = RowPart<Button>(row, "AskVisitButton")) {
    visit->onClick.Clear();
    // There is no visiting the own island.
    visit->object().SetActive(uid != OwnUid());
    // A FriendMessage holds what AskToVisit needs. The other two records supply uid and snsId, and
    // the name passed is the raw nickname, which may be empty, not the substitute shown in the
    // row.
    if (chat) {
      const FriendMessage author = *chat;
      visit->onClick.Set(this, [author] { SNGManager::AskToVisit(author); });
    } else {
      const std::string snsId = friendAction      ? friendAction->snsId
                                : chatHistoryData ? chatHistoryData->snsId
                                                  : "";
      const std::string name = nickname;
      visit->onClick.Set(this, [uid, snsId, name] { SNGManager::AskToVisit(uid, snsId, name); });
    }
  }
  // The entry must be in the list before GetThumbnail runs. A picture that is already loaded is
  // delivered within that call, to the rows listed at that moment, and a row added afterwards
  // would stay without one.
  messengerCatChatItemList.push_back({row, chat, friendAction, chatHistoryData, picture});
  GetThumbnail(uid);
}

// Returns true if a row was really added, so that callers raise chatCount just for new lines. For
// a travelling cat or a friend's island it refreshes the heart count on the way.
bool CatInfoPopup::AddChatItem(std::shared_ptr<FriendMessage> friendMsg,
                               std::shared_ptr<FriendAction> friendAction,
                               std::shared_ptr<ChatHistoryData> chatHistoryData, bool chatToMyCat) {
  const size_t before = messengerCatChatItemList.size();
  if (friendMsg) {
    heartCountText->SetText(Numbers::NumberFormat(data->GetHeartCount()));
    AddChatObj(false, friendMsg->nickname, friendMsg->message, friendMsg->uid, friendMsg, nullptr, nullptr);
  } else if (friendAction) {
    int hearts = data->GetHeartCount();
    if (const Ref<SNGManager> manager = SNGManager::Instance()) {
      // Hearts given on this visit may still be in the list of actions and not in the cat's data:
      // 10 in the data and two matching actions show 12.
      hearts +=
          static_cast<int>(std::ranges::count_if(manager->friendActionOfFriend, [&](const auto& action) {
            return action && action->actionType == Type::GiveHeartToIslandCat && action->value3 == data->key;
          }));
    }
    heartCountText->SetText(Numbers::NumberFormat(hearts));
    AddChatObj(false, friendAction->nickname, friendAction->value1, friendAction->uid, nullptr, friendAction,
               nullptr);
  } else if (chatHistoryData) {
    // Pages can repeat a line that is already shown, such as one the player has just written; a
    // repeat gets no row.
    const bool shown = std::ranges::any_of(messengerCatChatItemList, [&](const MessengerCatChatItem& item) {
      return item.chatHistoryData && SameLine(*item.chatHistoryData, *chatHistoryData);
    });
    if (shown) return false;
    // Lines from an older page go to the top, while a line just written to the own cat
    // (chatToMyCat) goes to the bottom.
    AddChatObj(!chatToMyCat, chatHistoryData->nickname, chatHistoryData->chat, chatHistoryData->uid, nullptr,
               nullptr, chatHistoryData);
  }
  return messengerCatChatItemList.size() > before;
}

// Asks for the page that follows maxChatMoreTick, and does nothing after an empty page has set
// stopRefreshCatChat. The answer is taken in by AddChatMore.
void CatInfoPopup::GetCatChatMore() {
  if (stopRefreshCatChat || !data) return;
  if (const Ref<SNGManager> manager = SNGManager::Instance())
    manager->GetCatChatMore(DiaryOwnerUid(), data->key, maxChatMoreTick);
}

void CatInfoPopup::AddChatMore(const std::string& uid, const std::string& catKey, std::int64_t maxTick,
                               const std::vector<ChatHistoryData>& chatList) {
  // A page of the cat that an earlier panel showed says nothing about this one.
  if (!data || catKey != data->key || uid != DiaryOwnerUid()) return;
  // An empty page means that there is nothing older, so further requests are stopped.
  if (chatList.empty()) {
    stopRefreshCatChat = true;
    return;
  }
  // Kept as the starting point of the next request; without it the same page would be asked for
  // again.
  maxChatMoreTick = maxTick;
  // Each entry is put on top of the one before, so a page of A, B, C reads C, B, A from the top.
  // If ten entries arrive and two are shown already, chatCount rises by eight.
  for (const ChatHistoryData& entry : chatList) {
    if (AddChatItem(nullptr, nullptr, std::make_shared<ChatHistoryData>(entry), false)) ++chatCount;
  }
  UpdateReplyText();
}

void CatInfoPopup::InitChatInputField() {
  addChatButton->onClick.Set(this, [] {
    MainUI::PreventTouchUntil();
    PopupManager::Instance()->OpenAddChatEditPopup();
  });
}

// Sends the line to one of three places: the friend's island, the diary of the player's own
// resident cat, or else the travelling cat. The row and the counter change in the success
// callback, so a line that could not be stored does not appear.
void CatInfoPopup::OnAddChat(const std::string& chatText) {
  const Ref<SNGManager> manager = SNGManager::Instance();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!manager || !auth || !data || chatText.empty()) return;

  if (!SNGManager::IsMyData()) {
    // Settled when the line is sent and captured by the callback, so the answer is handled by the
    // request that stood then, even if it has changed since.
    const bool fulfils = cat && cat->sngQuest && cat->sngQuest->sngQuestType == Type::ChatOnIslandCat;
    manager->AddFriendAction(SNGManager::FriendUid(), Type::ChatOnIslandCat, chatText, "", data->key,
                             fulfils ? SNGManager::CatQuestValue : "", true,
                             {this,
                              [this, fulfils](const std::shared_ptr<FriendAction>& stored) {
                                if (stored) AddChatItem(nullptr, stored, nullptr, false);
                                // A line that meets the request ends in SngCatQuestCompleted, and
                                // leaves the counter alone.
                                if (fulfils) return SngCatQuestCompleted();
                                ++chatCount;
                                UpdateReplyText();
                              }},
                             {});
    return;
  }

  if (data->type == CatType::resident) {
    if (auth->snsId.empty()) return;
    manager->AddChatToMyCat(
        data->key, chatText,
        {this,
         [this](const ChatHistoryData& entry) {
           // Passing true appends the line at the bottom, below the older ones.
           if (AddChatItem(nullptr, nullptr, std::make_shared<ChatHistoryData>(entry), true)) ++chatCount;
           UpdateReplyText();
         }},
        {});
    return;
  }

  // Shared, because the callback, the new row and its removal handler all refer to the same
  // message after this method has returned.
  const auto message = std::make_shared<FriendMessage>(
      FriendMessage{auth->snsId, auth->UserId(), auth->snsNickname, chatText, false});
  manager->AddChat(data, *message,
                   {this,
                    [this, message] {
                      AddChatItem(message, nullptr, nullptr, false);
                      if (cat && cat->firstChat) {
                        // Cleared before the reward is given, so a second line to this cat earns
                        // nothing.
                        cat->firstChat = false;
                        const auto row = RewardBoxData::Find("TravelCat_GiveChat");
                        PlayData::AddReward(row, "send reply");
                        AnalyticsManager::LogEvent("sng_travel_cat_get_reply_reward", true);
                        // Just the flying coins depend on the drop display and the reward row; the
                        // reward itself has been handed to PlayData above.
                        if (const Ref<DropRewardUI> drops = DropRewardUI::Find(); drops && row)
                          drops->DisplayDropRewardFromScreenPosition(
                              visitRewardButton->widget().ScreenPosition(),
                              FacilityManager::GetElapseTimeGoldEarningWithoutBonus(row->goldSecond));
                      }
                      ++chatCount;
                      UpdateReplyText();
                      AnalyticsManager::LogEvent("sng_travelcat_send_reply", true);
                    }},
                   {});
}

// Takes the entry out before destroying its row, so the list does not keep a reference to a
// destroyed object.
void CatInfoPopup::DropChatItem(const Ref<SceneObject>& obj) {
  std::erase_if(messengerCatChatItemList, [&](const MessengerCatChatItem& item) { return item.obj == obj; });
  if (obj) obj->Destroy();
}

// Called after a line has been removed, to offer banning its author; an author who is banned
// already brings up no popup.
void CatInfoPopup::OfferBan(const std::string& uid, const std::string& snsId, const std::string& nickname) {
  if (!SNGManager::IsBannedUser(uid)) PopupManager::Instance()->OpenBanUserPopup(uid, snsId, nickname);
}

void CatInfoPopup::OnRemoveChat(Ref<SceneObject>, std::shared_ptr<FriendMessage> chat) {
  const Ref<SNGManager> manager = SNGManager::Instance();
  auto& list = data->messengerCatData.chatList;
  // Compares pointers, not texts, so confirming the removal of a line that has already left the
  // list sends no second request.
  if (!manager || std::ranges::find(list, chat) == list.end()) return;
  manager->RemoveChat(data, *chat,
                      {this,
                       [this, chat] {
                         // The entry goes first, because the rebuild reads this list and would
                         // bring the line back.
                         std::erase(data->messengerCatData.chatList, chat);
                         // The rebuild drops every row, this one with them.
                         RefreshChatListOnTravelCat();
                         OfferBan(chat->uid, chat->snsid, chat->nickname);
                       }},
                      {});
}

// A line left on a friend's island leaves the island's list only once the friend's record has lost it.
void CatInfoPopup::OnRemoveChat(Ref<SceneObject> obj, std::shared_ptr<FriendAction> friendAction) {
  const Ref<SNGManager> manager = SNGManager::Instance();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!manager || !auth ||
      std::ranges::find(manager->friendActionOfFriend, friendAction) == manager->friendActionOfFriend.end())
    return;
  const bool optimized = PlayData::HasData() && PlayData::Data().useOptimizedFriendAction;
  auth->RemoveFriendActionChat(SNGManager::FriendUid(), optimized, friendAction,
                               {this,
                                [this, obj, friendAction](const std::shared_ptr<FriendAction>&) {
                                  if (PlayData::HasData())
                                    PlayData::Data().RemoveFriendActionOnIsland(*friendAction);
                                  DropChatItem(obj);
                                  // Never below zero: at 0 the counter stays 0 instead of becoming
                                  // -1.
                                  chatCount = std::max(0, chatCount - 1);
                                  UpdateReplyText();
                                  // Looked up again, since the manager found when the request was
                                  // sent may be gone by the time the answer arrives.
                                  if (const Ref<SNGManager> now = SNGManager::Instance())
                                    std::erase(now->friendActionOfFriend, friendAction);
                                  OfferBan(friendAction->uid, friendAction->snsId, friendAction->nickname);
                                }},
                               {});
}

void CatInfoPopup::OnRemoveChatOnMyCat(Ref<SceneObject> obj, std::shared_ptr<ChatHistoryData> chatData) {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager) return;
  // OwnUid() fits here because AddChatObj makes a diary line removable just in the diary of the
  // player's own resident cat.
  manager->RemoveChatHistory(OwnUid(), data, *chatData,
                             {this,
                              [this, obj, chatData] {
                                DropChatItem(obj);
                                chatCount = std::max(0, chatCount - 1);
                                UpdateReplyText();
                                OfferBan(chatData->uid, chatData->snsId, chatData->nickname);
                              }},
                             {});
}

// Shows the cat's stored hearts plus those the player has left on it that are still among the
// friend's actions: 7 stored and one such action show 8. Without social features the heart button
// is hidden instead, and without catalogue data the number is blank.
void CatInfoPopup::UpdateHeartCountText() {
  if (!SocialOn()) return giveHeartButton.SetActive(false);
  if (!data->CatBaseData()) return heartCountText->SetText("");
  int hearts = data->GetHeartCount();
  const std::string me = OwnUid();
  for (const auto& action : SNGManager::Instance()->friendActionOfFriend)
    if (action && action->actionType == Type::GiveHeartToIslandCat && action->value3 == data->key &&
        action->uid == me)
      ++hearts;
  heartCountText->SetText(Numbers::NumberFormat(hearts));
}

void CatInfoPopup::UpdateReplyText() {
  if (!SocialOn()) return replyBoxObj.SetActive(false);
  replyCountText->SetText(Numbers::NumberFormat(chatCount));
}

// Delivers a loaded picture at once. Otherwise the uid is noted once, however many rows need it,
// and the download is requested with empty callbacks, since OnUpdate looks for the result itself.
void CatInfoPopup::GetThumbnail(const std::string& uid) {
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (uid.empty() || !pictures) return;
  if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(uid)) return OnReceiveThumbnail(*cached);
  if (std::ranges::find(thumbnailDownloadPending, uid) == thumbnailDownloadPending.end())
    thumbnailDownloadPending.push_back(uid);
  pictures->GetThumbnail(uid, false, {}, {});
}

void CatInfoPopup::OnUpdate() {
  if (thumbnailDownloadPending.empty()) return;
  // Placed after the test for an empty list, so the interval is counted just while a picture is
  // awaited.
  if (!cooldownChecker.CheckTime(PicturePollSeconds, Time::Delta())) return;
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (!pictures) return;
  // A copy, because the loop erases from thumbnailDownloadPending and would otherwise invalidate
  // its own iteration.
  const std::vector<std::string> waiting = thumbnailDownloadPending;
  for (const std::string& uid : waiting) {
    const ThumbnailData* cached = pictures->GetLoadedThumbnail(uid);
    if (!cached) continue;
    std::erase(thumbnailDownloadPending, uid);
    OnReceiveThumbnail(*cached);
  }
}

void CatInfoPopup::ShowPicture(const Ref<Image>& image, const ThumbnailData& t) {
  // Without a texture the image stays as it is, so a row whose picture failed to load keeps it
  // hidden.
  if (!image || !t.tex) return;
  image->SetSprite(t.tex);
  image->object().SetActive(true);
}

// Offers one picture to each place that may show its owner. The player's own picture goes to
// myThumbnail and also to the player's own rows. The record kinds differ by island: friend actions
// on a friend's, chat messages and the travelling cat's owner on the player's own, diary lines on
// both.
void CatInfoPopup::OnReceiveThumbnail(const ThumbnailData& t) {
  if (t.uid == OwnUid()) SetChatItemThumbnailViaMyData(t);
  if (!SNGManager::IsMyData()) {
    SetChatItemThumbnailViaFriendAction(t);
    SetChatItemThumbnailViaChatHistoryData(t);
    return;
  }
  SetChatItemThumbnailViaChatData(t);
  SetChatItemThumbnailViaChatHistoryData(t);
  // SetChatItemThumbnailViaOwnerInfo reads data without a test of its own and relies on this one.
  if (data && data->messengerCatData.travelCat) SetChatItemThumbnailViaOwnerInfo(t);
}

void CatInfoPopup::SetChatItemThumbnailViaMyData(const ThumbnailData& t) {
  ShowPicture(myThumbnail.ref(), t);
}

// Goes through the whole list without stopping at a match, so one download fills each row by the
// same author.
void CatInfoPopup::SetChatItemThumbnailViaFriendAction(const ThumbnailData& t) {
  for (const MessengerCatChatItem& item : messengerCatChatItemList)
    if (item.friendAction && item.friendAction->uid == t.uid) ShowPicture(item.thumbnail, t);
}

void CatInfoPopup::SetChatItemThumbnailViaChatHistoryData(const ThumbnailData& t) {
  // An exception is reported and goes no further, so the caller can still set the owner's picture;
  // rows not yet reached in this pass are left as they were.
  try {
    for (const MessengerCatChatItem& item : messengerCatChatItemList)
      if (item.chatHistoryData && item.chatHistoryData->uid == t.uid && item.obj)
        ShowPicture(item.thumbnail, t);
  } catch (const std::exception& error) {
    CrashReporter::Report(std::string("SetChatItemThumbnailViaChatHistoryData error: ") + error.what());
  }
}

void CatInfoPopup::SetChatItemThumbnailViaOwnerInfo(const ThumbnailData& t) {
  if (t.uid == data->messengerCatData.ownerInfo.uid) ShowPicture(userThumbnail.ref(), t);
}

void CatInfoPopup::SetChatItemThumbnailViaChatData(const ThumbnailData& t) {
  for (const MessengerCatChatItem& item : messengerCatChatItemList)
    if (item.chatData && item.chatData->uid == t.uid && item.obj) ShowPicture(item.thumbnail, t);
}

}  // namespace pt
