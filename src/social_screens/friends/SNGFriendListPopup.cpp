/*
 * Runs the friends screen, with tabs for follows, followers, visitors and finding a player by
 * code, and holds FollowUser, which other screens call as well. SNGManager keeps the player lists;
 * its events call the refresh methods, which copy players into the shown lists and pass those on
 * to the rows. Picture callbacks reach the screen through CurrentSNGFriendListPopup, so they find
 * nothing once no list is open. Who appears among the visitors is settled early, but their rows
 * are built by a routine once that tab is first chosen. OnUpdate also works through the codes
 * queued by invitation links.
 */
#include "social_screens/friends/SNGFriendListPopup.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <unordered_set>

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/GameRemoteConfig.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

constexpr Color VisitedColor{0.46f, 0.46f, 0.46f, 1};
constexpr Color NotVisitedColor{0.33f, 0.45f, 0.86f, 1};
constexpr float ReservedFollowSeconds = 0.5f;
constexpr float VisitorPictureWait = 0.5f;
// Looks 0 to 10 with a wait of 0.5 seconds between them, so one visitor's missing picture holds up
// the next for about 5 seconds at most.
constexpr int VisitorPictureLooks = 10;
// How long LoadVisitorThumbnails may build rows before it leaves the rest to the next frame.
constexpr auto VisitorRowsPerFrame = std::chrono::milliseconds(2);
// However slowly the game's clock runs, the lists hold their rows back no longer than this.
constexpr int64_t MostFramesHeld = 60;

// The list's alerts are titled as notices: a title reading "OK" over an OK button tells the player nothing.
std::string NoticeTitle() { return Locale::Get("ui.popup.title.notice"); }

void AlertOk(const std::string& message) { PopupManager::Instance()->Alert(NoticeTitle(), message); }

// Null while no list is open, so callers have to test it.
Ref<SNGFriendListPopup> OpenList() { return PopupManager::Instance()->CurrentSNGFriendListPopup; }

// The players whose follow is on its way. A second tap before the answer would write the follow again,
// which the server refuses, and so tell of a failure before the success of the first.
ProcessState<std::set<std::string>> followsOnTheirWay;

}  // namespace

REGISTER_COMPONENT(FriendIconList);
REGISTER_COMPONENT(SNGFriendListPopup);

void PopupManager::OpenSNGFriendListPopup() {
  if (CurrentSNGFriendListPopup) return;
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // The player needs an account, then a friend code, then a nickname. The checks run in that
  // order, and the first thing lacking decides what is shown instead of the list.
  if (auth->UserId().empty()) {
    OpenAuthForSngPopup();
    return;
  }
  if (auth->snsId.empty()) {
    Alert(NoticeTitle(), Locale::Get("ui.sng.needSocialInfo"));
    return;
  }
  if (auth->snsNickname.empty()) {
    Alert(NoticeTitle(), Locale::Get("ui.sng.needNickname"),
          Unowned{[] { QuestManager::Instance()->StartQuestAction("OpenProfile"); }});
    return;
  }
  const auto popup = Create<SNGFriendListPopup>("social/SNGFriendListPopup");
  popup->Show();
  Track(CurrentSNGFriendListPopup, popup);
  popup->ListenToManager();
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

// The follow road.

void SNGFriendListPopup::FollowUser(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed) {
  if (fi.uid.empty()) return onFailed();
  const Ref<PopupManager> popups = PopupManager::Instance();
  const Ref<SNGManager> social = SNGManager::Instance();
  if (SNGManager::IsBannedUser(fi.uid)) {
    popups->Alert(" ", Locale::Get("ui.sng.follow.fail.alreadyBanned"));
    return onFailed();
  }
  const std::string me = AuthenticationManager::Instance()->UserId();
  if (fi.uid == me) {
    AlertOk(Locale::Get("ui.sns.cantFollowMe"));
    return onFailed();
  }
  if (!social) return onFailed();
  if (social->IsMaxFollowCount()) {
    AlertOk(Locale::Get("ui.followLimitMsg"));
    return onFailed();
  }
  const std::string developers = GameRemoteConfig::RemoteConfigDevUid();
  // A player named in this setting can be followed only by someone else named in it. The uid is
  // searched for as a piece of the whole text, so the separator does not matter. An empty own id
  // is tested apart, because a search for an empty string succeeds at position 0 and would count
  // as being named.
  if (developers.find(fi.uid) != std::string::npos &&
      (me.empty() || developers.find(me) == std::string::npos)) {
    Log::Error("This is DEV's island. Are you DEV?");
    AlertOk(Locale::Get("ui.sng.inviteadmin.fail"));
    return onFailed();
  }
  // The server refuses a write that changes nothing, so a second follow would end as an error.
  if (social->IsFollow(fi.uid)) {
    onFailed();
    AlertOk(Locale::Get("ui.sns.alreadyFollow", fi.Nickname()));
    return;
  }
  // The first tap's answer tells the player how it went.
  if (!followsOnTheirWay->insert(fi.uid).second) return onFailed();
  // The answer may come after this call has returned, when the reference fi can no longer be
  // relied on, so the callback keeps its own copy.
  const std::string uid = fi.uid;
  const Action<> failed{Unowned{[uid, onFailed] {
    // The uid is taken out on failure here and on success below. Left in the set, it would turn
    // each later follow of this player into a silent onFailed.
    followsOnTheirWay->erase(uid);
    onFailed();
    SNGManager::AlertWriteFailed();
  }}};
  AuthenticationManager::Instance()->AddFollow(
      fi, Unowned{[fi, onSuccess, onFailed] {
        followsOnTheirWay->erase(fi.uid);
        // Fetched anew, as the manager seen before the request may be gone by the time the answer
        // comes.
        const Ref<SNGManager> social = SNGManager::Instance();
        if (!social) return onFailed();
        social->AddFollow(fi, Unowned{[fi, onSuccess] {
                            onSuccess();
                            AlertOk(Locale::Get("ui.sns.followSuccess", fi.Nickname()));
                          }},
                          Unowned{[fi, onFailed] {
                            onFailed();
                            AlertOk(Locale::Get("ui.sns.alreadyFollow", fi.Nickname()));
                          }});
      }},
      failed);
}

// Connects the manager's list events to the methods that bring the rows up to date. Followers and
// recommendations are read from the server while the screen is already up, and these events are
// how their arrival reaches it.
void SNGFriendListPopup::ListenToManager() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  social->onFollowsChanged.Add(this, &SNGFriendListPopup::RefreshFollowIcons);
  social->onUnfollowed.Add(this, &SNGFriendListPopup::RemoveFollowIcon);
  social->onFollowerListRead.Add(this, &SNGFriendListPopup::RefreshFollowerIcons);
  social->onRecommendationsRead.Add(this, &SNGFriendListPopup::RefreshRecommandList);
  social->ListenUntilClosed(*this);
}

void SNGFriendListPopup::UnfollowUser(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed) {
  SNGManager::UnfollowUser(fi, std::move(onSuccess), std::move(onFailed));
}

// The screen.

void SNGFriendListPopup::OnCreate() {
  Popup::OnCreate();
  tabFollow->onClick.Set(this, [this] { ChangeTab(TabMode::Follow); });
  tabFollower->onClick.Set(this, [this] { ChangeTab(TabMode::Follower); });
  tabVisitor->onClick.Set(this, [this] { ChangeTab(TabMode::Visitor); });
  tabFind->onClick.Set(this, [this] { ChangeTab(TabMode::Find); });
  inviteFriendPopupButton->onClick.Set(this, &SNGFriendListPopup::OnClickInvitedFriendInfo);
  findIdInputField->onChanged.Add(this, &SNGFriendListPopup::OnInputSnsIdChanged);
  findButton->onClick.Set(this, &SNGFriendListPopup::OnClickFindUser);
  followButton->onClick.Set(this, &SNGFriendListPopup::OnClickFollow);
  idCopyButton->onClick.Set(this, &SNGFriendListPopup::OnClickIdCopy);
  banListButton->onClick.Set(this, [] { PopupManager::Instance()->OpenBannedUserListPopup(); });
  contributionPointButton->onClick.Set(this,
                                       [] { PopupManager::Instance()->OpenAdditionalSNGProfilePopup(); });
  iconFind->offerFollow = false;
  for (const Ref<FriendIconList>& list : {followList.ref(), followerList.ref(), recommandList.ref()}) {
    list->ResetAnchoredPosition = false;
    // A list makes its rows bit by bit, so each takes the current button state as it is handed out
    // and is remembered for UpdateIconEnable. The same row can be handed out again for another
    // player, hence the search before it is added.
    list->onInitItem.Add(this, [this](Ref<FriendIcon> row) {
      row->SetButtonEnabled(iconButtonOn);
      if (std::ranges::find(handedOutRows, row) == handedOutRows.end()) handedOutRows.push_back(row);
    });
  }
  // Recommended players are there to be followed; the players of the other two lists to be visited.
  recommandList->onInitItem.Add(
      this, [](Ref<FriendIcon> row) { row->SetClickAction(FriendIcon::ClickAction::Follow); });
}

void SNGFriendListPopup::OnShow() {
  windowShownInFrame = Time::FrameCount();
  holdingRows = true;
  // Done before ChangeTab and RefreshFollowIcons below, which can already give the lists players
  // to show.
  HoldOwedRows(true);
  ChangeTab(TabMode::Follow);
  textInvitedFriendCount->SetText(
      Format("{0}/{1}", SaveData::RewarededInviteFriendCount(), GameData::MaxInviteRewardCount));
  // A bare slash stands in until the refresh methods write the real counts.
  textFollowFriendCount->SetText("/");
  textFollowerFriendCount->SetText("/");
  // The text names the total to be earned: 10 invitations at 5 gems each, for instance, would read
  // as 50.
  textInviteFriendDesc->SetText(Locale::Get(
      "ui.sng.inviteFriendEventDesc", GameData::MaxInviteRewardCount * GameData::InvitedFriendRewardGem));
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  mySnsIDText->SetText(Locale::Get("ui.myfriendcode", auth->snsId));
  // The code may not have been read yet; the line is then written a second time when it comes.
  if (auth->snsId.empty())
    auth->GetMySNSId({this, [this] {
                        mySnsIDText->SetText(
                            Locale::Get("ui.myfriendcode", AuthenticationManager::Instance()->snsId));
                      }});
  ShowFindUserInfo(false);
  const Ref<SNGManager> social = SNGManager::Instance();
  // Opening the screen again while a request is still out does not start another.
  if (social && !social->isRequestingRecommandList) {
    social->isRequestingRecommandList = true;
    social->GetRecommandFriend(1);
  }
  if (social) social->RefreshFollowList(false);
  // Shows the follows the manager already holds, without waiting for the refresh asked for just
  // above.
  RefreshFollowIcons();
  InitTodayVisitList();
  if (SNGManager::IsMyData() && !PlayData::IsMiniTutorialComplete(MiniTutorial::OpenFriendList))
    TutorialManager::Instance()->StartMiniTutorial(MiniTutorial::OpenFriendList);
  inviteFriendPopupButton.SetActive(GameData::Instance().deepLinkEnabled);
}

void SNGFriendListPopup::OnUpdate() {
  // Rows are let go when the opening is over or the frame limit has passed, whichever comes first.
  // Shown in frame 100, the window releases them in frame 161 at the latest. The flag makes this
  // happen once per showing.
  if (holdingRows && (!isOpening() || Time::FrameCount() > windowShownInFrame + MostFramesHeld)) {
    holdingRows = false;
    HoldOwedRows(false);
  }
  UpdateReservedFollow();
}

void SNGFriendListPopup::HoldOwedRows(bool hold) {
  for (const Ref<FriendIconList>& list : {followList.ref(), followerList.ref(), recommandList.ref()})
    list->holdOwedRows = hold;
}

// All pages are hidden and all tabs deselected first, so that only the chosen one is on
// afterwards. The follow and follower lists are requested here if the manager has not read them
// yet.
void SNGFriendListPopup::ChangeTab(TabMode mode) {
  tabMode = mode;
  for (const Bound<SceneObject>* page : {&followBase, &followerBase, &visitorBase, &findBase})
    page->SetActive(false);
  for (const Bound<TabButton>* tab : {&tabFollow, &tabFollower, &tabVisitor, &tabFind}) (*tab)->Select(false);
  const Ref<SNGManager> social = SNGManager::Instance();
  switch (mode) {
    case TabMode::Visitor:
      visitorBase.SetActive(true);
      tabVisitor->Select(true);
      // The exchange returns the old value and leaves true behind, so the routine starts on the
      // first visit to this tab and not on later ones.
      if (!std::exchange(visitorRowsBegun, true)) StartRoutine(LoadVisitorThumbnails());
      break;
    case TabMode::Follower:
      followerBase.SetActive(true);
      tabFollower->Select(true);
      // Followers already read are drawn at once; otherwise the rows follow when
      // onFollowerListRead fires.
      if (social && social->followerListInited)
        RefreshFollowerIcons();
      else if (social)
        social->RefreshFollowerList(false);
      break;
    case TabMode::Find:
      findBase.SetActive(true);
      tabFind->Select(true);
      break;
    case TabMode::Follow:
      followBase.SetActive(true);
      tabFollow->Select(true);
      if (social && !social->followListInited) social->RefreshFollowList(false);
      break;
  }
}

// Appends the players of source that shown lacks and leaves the rows already there in their order:
// shown A, B with source B, C, C becomes A, B, C. It only ever adds; an unfollowed player is taken
// out by RemoveFollowIcon.
void SNGFriendListPopup::AddRows(Ref<FriendIconList> list, std::vector<FriendInfo>& shown,
                                 const std::vector<FriendInfo>& source) {
  // Compared at the end, so that a refresh bringing nobody new leaves the rows alone. A list that
  // has made no rows yet is shown in any case.
  const size_t before = shown.size();
  // Looked up by uid: hundreds of players against hundreds of rows would otherwise cost the opening more
  // than making the rows does.
  std::unordered_set<std::string> known;
  known.reserve(shown.size() + source.size());
  for (const FriendInfo& fi : shown) known.insert(fi.uid);
  // A blocked player is listed nowhere; lifting the block lists them again at the next refresh.
  for (const FriendInfo& fi : source)
    if (!SNGManager::IsBannedUser(fi.uid) && known.insert(fi.uid).second) shown.push_back(fi);
  if (shown.size() != before || list->PoolSize() == 0) list->ShowList(shown);
}

void SNGFriendListPopup::RefreshFollowIcons() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  AddRows(followList.ref(), shownFollows, social->followList);
  UpdateIconEnable(iconButtonOn);
  // The callback asks for the open list when a picture arrives instead of keeping hold of this
  // one, so a late picture with no list open is simply dropped.
  social->GetThumbnailFollows({this, [](const FriendInfo& fi) {
                                 if (const auto open = OpenList()) open->RefreshTexture(fi);
                               }});
  // Counts the manager's list and not the rows, which can be fewer because AddRows leaves out
  // blocked players.
  textFollowFriendCount->SetText(Format("{0}/{1}", social->followList.size(), SNGManager::MaxFollowCount));
}

void SNGFriendListPopup::RefreshFollowerIcons() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  AddRows(followerList.ref(), shownFollowers, social->followerList);
  // The mark of a mutual follow on the follow rows depends on this list.
  followList->UpdateList();
  UpdateIconEnable(iconButtonOn);
  social->GetThumbnailFollowers({this, [](const FriendInfo& fi) {
                                   if (const auto open = OpenList()) open->RefreshTexture(fi);
                                 }});
  textFollowerFriendCount->SetText(std::to_string(social->followerList.size()));
}

void SNGFriendListPopup::RefreshRecommandList() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  for (const FriendInfo& fi : social->recommandList)
    if (!SNGManager::IsBannedUser(fi.uid)) shownRecommands.push_back(fi);
  recommandList->ShowList(shownRecommands);
  // Without anyone to recommend, the heading would stand over an empty space.
  recommandHeading.SetActive(!shownRecommands.empty());
  UpdateIconEnable(iconButtonOn);
  social->GetThumbnailRecommandList({this, [](const FriendInfo& fi) {
                                       if (const auto open = OpenList()) open->RefreshTexture(fi);
                                     }});
}

// AddRows never removes anyone, so an unfollowed player has to be erased from shownFollows here
// before the list is shown again. A player who has no row is ignored.
void SNGFriendListPopup::RemoveFollowIcon(const FriendInfo& fi) {
  const auto found = std::ranges::find(shownFollows, fi.uid, &FriendInfo::uid);
  if (found == shownFollows.end()) return;
  shownFollows.erase(found);
  followList->ShowList(shownFollows);
}

void SNGFriendListPopup::RefreshTexture(const FriendInfo& friendInfo) {
  // One player can stand in several lists, each with its own copy of the record, so all of them
  // are searched. The picture is kept in the record because a row prefers it to the cache when it
  // is redrawn.
  for (std::vector<FriendInfo>* shown : {&shownFollows, &shownFollowers, &shownRecommands})
    for (FriendInfo& fi : *shown)
      if (fi.uid == friendInfo.uid) fi.thumbnailTex = friendInfo.thumbnailTex;
  // The rows look into the picture cache by themselves; only the found player's row is told.
  if (hasFoundUser && foundInfo.uid == friendInfo.uid) iconFind->SetTexture(friendInfo.thumbnailTex);
}

// Only the rows handed out so far: asking the lists for all their rows would make every one of them at once.
// Those still to come take the state as they are handed out.
void SNGFriendListPopup::UpdateIconEnable(bool iconOn) {
  // Rows that no longer exist leave null references behind, which have to go before the loop uses
  // them.
  std::erase_if(handedOutRows, [](const Ref<FriendIcon>& row) { return !row; });
  for (const Ref<FriendIcon>& row : handedOutRows) row->SetButtonEnabled(iconOn);
}

// Steps 0 and 1 are the lesson: the popup cannot be closed, and the tabs and the rows' buttons are
// off. The invitation button is off in step 0 only, so in step 1 it is the one to press. Any other
// step gives everything back.
void SNGFriendListPopup::SetTutorialMode(int step) {
  const bool lesson = step == 0 || step == 1;
  preventClose = lesson;
  for (const Bound<TabButton>* tab : {&tabFollow, &tabFollower, &tabVisitor, &tabFind})
    (*tab)->SetInteractable(!lesson);
  inviteFriendPopupButton->SetInteractable(step != 0);
  // Stored as well as applied, because rows handed out later read it in onInitItem.
  iconButtonOn = !lesson;
  UpdateIconEnable(iconButtonOn);
}

// Finding a player by code.

void SNGFriendListPopup::OnInputSnsIdChanged(const std::string& typed) {
  const std::string code = AuthenticationManager::MakeSnsID(typed);
  // Text already in the form MakeSnsID gives needs no correction, and the caret stays where the
  // player put it.
  if (findIdInputField->text() == code) return;
  // Written without notifying, or the correction would call this handler again. The caret is then
  // moved to the end, since the corrected code can differ in length from what was typed.
  findIdInputField->SetTextWithoutNotify(code);
  findIdInputField->SetCaretPosition(static_cast<int>(code.size()));
}

void SNGFriendListPopup::OnClickFindUser() {
  const std::string code = AuthenticationManager::MakeSnsID(findIdInputField->text());
  const Ref<PopupManager> popups = PopupManager::Instance();
  // Measured on the corrected code with its dashes, so an incomplete one is turned down without
  // asking the server.
  if (code.size() != AuthenticationManager::SNSIDWithDashLength) {
    popups->Alert(Locale::Get("ui.sns.errorTitle"), Locale::Get("ui.sng.wrongSnsId"));
    return;
  }
  // Both answers take the waiting popup down before they do anything else; it would otherwise stay
  // over the screen.
  popups->ShowWaitingPopup(true);
  AuthenticationManager::Instance()->FindUserBySnsId(
      code,
      {this,
       [this](const std::string& uid, const std::map<std::string, std::string>& info) {
         PopupManager::Instance()->HideWaitingPopup();
         RefreshFindUser(uid, info);
       }},
      Unowned{[](const std::string& key) {
        PopupManager::Instance()->HideWaitingPopup();
        // During an outage the player is told about the connection, since a message about the code
        // would mislead.
        if (AuthenticationManager::IsOutage())
          return AuthenticationManager::AlertFailure("required_connection");
        PopupManager::Instance()->Alert(Locale::Get("ui.sns.errorTitle"), Locale::Get(key));
      }});
}

void SNGFriendListPopup::RefreshFindUser(const std::string& uid,
                                         const std::map<std::string, std::string>& userInfo) {
  foundInfo = SNGManager::GetFriendInfo(uid, userInfo);
  hasFoundUser = true;
  iconFind->SetFriendData(foundInfo, FriendIcon::ClickAction::Follow);
  findFriendNicknameText->SetText(Strings::IsBlank(foundInfo.nickname) ? foundInfo.Nickname()
                                                                       : foundInfo.nickname);
  findFriendExtraInfoText->SetText(Locale::Get("ui.friendcode", foundInfo.snsId));
  ShowFindUserInfo(true);
  if (const Ref<SNGManager> social = SNGManager::Instance())
    social->GetThumbnailFindUser(foundInfo, {this, [](const FriendInfo& fi) {
                                               if (const auto open = OpenList())
                                                 open->RefreshFindUserThumbnail(fi);
                                             }});
  AnalyticsManager::LogEvent("sng_search_by_snsid");
}

// Only while the same player is still the one found.
void SNGFriendListPopup::RefreshFindUserThumbnail(const FriendInfo& info) {
  if (hasFoundUser && info.uid == foundInfo.uid) iconFind->SetTexture(info.thumbnailTex);
}

void SNGFriendListPopup::OnClickInvitedFriendInfo() {
  MainUI::PreventTouchUntil();
  PopupManager::Instance()->OpenSNGInvitedFriendPopup();
}

void SNGFriendListPopup::ShowFindUserInfo(bool show) {
  foundUser.SetActive(show);
  // Hiding the player also forgets them: OnClickFollow then does nothing, and a picture that
  // arrives late is not put on the row.
  if (!show) hasFoundUser = false;
}

void SNGFriendListPopup::OnClickFollow() {
  if (!hasFoundUser) return;
  // Success clears the found player and the typed code for the next search. After a failure both
  // stay, so the follow can be tried again.
  FollowUser(foundInfo,
             {this,
              [this] {
                ShowFindUserInfo(false);
                findIdInputField->SetText("");
              }},
             {});
}

void SNGFriendListPopup::OnClickIdCopy() {
  const std::string& code = AuthenticationManager::Instance()->snsId;
  // There is nothing to copy until the player's own code has been read.
  if (code.empty()) return;
  Device::SetClipboard(code);
  PopupManager::Instance()->Alert(Locale::Get("ui.sng.success"), Locale::Get("ui.sng.idCopiedToClipboard"));
}

// Visitors.

void SNGFriendListPopup::InitTodayVisitList() {
  todayContributionPointText->SetText(Numbers::NumberFormat(PlayData::MyData().TodayContributionPoint()));
  // These two objects are patterns for the rows: they stay hidden, and AddUserInfo and AddDateSep
  // clone them and switch on the copies.
  userInfoObject.SetActive(false);
  dateSepObject.SetActive(false);
  UpdateVisitorListUI();
}

void SNGFriendListPopup::UpdateVisitorListUI() {
  // The slots point to the pictures of the rows destroyed next, so both are emptied together.
  thumbnailDic.clear();
  for (const Ref<SceneObject>& row : std::exchange(visitorRows, {}))
    if (row) row->DestroyImmediately();
  SaveData& save = PlayData::MyData();
  save.UpdateTodayComeVisit();
  std::vector<std::shared_ptr<TodayVisitData>> shown;
  for (const auto& entry : save.TodayComeVisitList()) {
    if (!entry || std::ranges::find(save.BannedUsers(), entry->uid) != save.BannedUsers().end()) continue;
    // This compares pointers, so it drops a record listed twice, while two separate records of one
    // player both stay.
    if (std::ranges::find(shown, entry) == shown.end()) shown.push_back(entry);
  }
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  // Who is shown is settled now; the rows are made once the tab is first shown, a few milliseconds' worth
  // a frame, so that a busy day's visitors hold up neither the opening nor the frames of the other tabs.
  visitorQueue.clear();
  // Today's visitors come first, then yesterday's; records of other days are left out. Days are
  // compared as text, so an entry's date has to be written in this same form. AddDays takes care
  // of the turn of a month or a year.
  for (const std::string& day : {now.ToString("yyyy-MM-dd"), now.AddDays(-1).ToString("yyyy-MM-dd")}) {
    bool separated = false;
    for (const auto& entry : shown) {
      if (entry->date != day) continue;
      // A queued item without a record is a date heading. It goes in just before the day's first
      // visitor, so a day without visitors gets none: two visitors today and one yesterday queue
      // heading, visitor, visitor, heading, visitor.
      if (!std::exchange(separated, true)) visitorQueue.push_back({day, nullptr});
      visitorQueue.push_back({"", entry});
    }
  }
}

void SNGFriendListPopup::AddDateSep(const std::string& dateString) {
  const Ref<SceneObject> sep = dateSepObject->Clone(dateSepObject->parent());
  sep->SetActive(true);
  sep->RequireComponent<Text>()->SetText(dateString);
  visitorRows.push_back(sep);
}

void SNGFriendListPopup::AddUserInfo(const std::shared_ptr<TodayVisitData>& data) {
  // A record that already has a slot has its row too, so it is not given a second one.
  if (std::ranges::any_of(thumbnailDic, [&](const auto& slot) { return slot.first == data; })) return;
  const Ref<SceneObject> row = userInfoObject->Clone(userInfoObject->parent());
  row->SetActive(true);
  visitorRows.push_back(row);
  const Ref<Text> name = row->FindDescendant("visitorName")->RequireComponent<Text>();
  name->SetText(FriendInfo{.nickname = data->nickname}.Nickname());
  const bool visited = PlayData::MyData().IsWentIslandToday(data->snsId);
  name->SetBold(!visited);
  name->SetColor(visited ? VisitedColor : NotVisitedColor);
  // A visitor without an entry in the ranking is shown with 0 points.
  int points = 0;
  for (const auto& rank : PlayData::MyData().ContributionRank())
    if (rank && rank->uid == data->uid) {
      points = rank->contributionPoint;
      break;
    }
  row->FindDescendant("contributionPointText")
      ->RequireComponent<Text>()
      ->SetText(Numbers::NumberFormat(points));
  const Ref<Image> picture = row->FindDescendant("userThumbnail")->RequireComponent<Image>();
  // Stays hidden until LoadVisitorThumbnails finds a sprite for it through the slot added here.
  picture->object().SetActive(false);
  thumbnailDic.emplace_back(data, picture);
  // The captured shared pointer keeps the record alive for the button, even if the save drops it
  // from its list.
  row->RequireComponent<Button>()->onClick.Set(
      this, [data] { SNGManager::AskToVisit(data->uid, data->snsId, data->nickname); });
}

// Works in two passes: first it builds the queued rows, spread over frames, then it goes through
// the visitors one by one for their pictures. All names can therefore be read before the slow
// waiting for pictures begins.
Routine SNGFriendListPopup::LoadVisitorThumbnails() {
  auto started = std::chrono::steady_clock::now();
  for (size_t next = 0; next < visitorQueue.size(); ++next) {
    // Checked between rows, so every frame makes at least one, and a slow row can run past the 2
    // milliseconds.
    if (std::chrono::steady_clock::now() - started > VisitorRowsPerFrame) {
      co_await NextFrame();
      started = std::chrono::steady_clock::now();
    }
    const auto& [day, entry] = visitorQueue[next];
    entry ? AddUserInfo(entry) : AddDateSep(day);
  }
  visitorQueue.clear();
  // A copy, because the routine sleeps inside this loop and UpdateVisitorListUI may empty the
  // original meanwhile. For the same reason the picture is tested before it is used, as its row
  // may be gone.
  const auto slots = thumbnailDic;
  for (const auto& [data, picture] : slots) {
    const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
    if (!pictures) co_return;
    for (int look = 0; look <= VisitorPictureLooks; ++look) {
      if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(data->uid)) {
        if (picture) {
          picture->object().SetActive(true);
          picture->SetSprite(cached->tex);
        }
        break;
      }
      // Only the first look sends a request; the later ones just see whether the picture has
      // reached the cache.
      if (look == 0) pictures->GetThumbnail(data->uid, true, {}, {});
      // After the last look there is no further wait: the row stays without a picture and the next
      // visitor has their turn.
      if (look == VisitorPictureLooks) break;
      co_await Seconds(VisitorPictureWait);
    }
  }
}

// Codes queued by invitation links, one at a time.
void SNGFriendListPopup::UpdateReservedFollow() {
  // One lookup runs at a time, and the other codes wait in the save. Nothing is taken from the
  // queue without a network, since a code leaves it before its lookup starts.
  if (!SNGManager::IsMyData() || pendingAddReservedFollow || !NetworkManager::IsNetworkAvailable()) return;
  if (!cooldownChecker2.CheckTime(ReservedFollowSeconds, Time::UnscaledDelta())) return;
  SaveData& save = PlayData::MyData();
  if (save.ReservedToAddFollowSnsId().empty()) return;
  const std::string code = AuthenticationManager::MakeSnsID(save.ReservedToAddFollowSnsId().front());
  // Removed and saved before the lookup, so that a code which finds nobody does not come up again
  // every time the list is open.
  save.ReservedToAddFollowSnsId().erase(save.ReservedToAddFollowSnsId().begin());
  PlayData::SetSaveData();
  pendingAddReservedFollow = true;
  AuthenticationManager::Instance()->FindUserBySnsId(
      code,
      {this,
       [this](const std::string& uid, const std::map<std::string, std::string>& info) {
         // Cleared on either answer, or the codes behind this one would never have their turn.
         pendingAddReservedFollow = false;
         // The link alone does not make a follow: the player found is shown first, and the user
         // decides.
         PopupManager::Instance()->OpenConfirmFollowPopup(SNGManager::GetFriendInfo(uid, info));
         AnalyticsManager::LogEvent("sng_invite_link_follow_success");
       }},
      {this, [this](const std::string&) { pendingAddReservedFollow = false; }});
}

}  // namespace pt
