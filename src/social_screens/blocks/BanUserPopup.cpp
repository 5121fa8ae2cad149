/*
 * Runs the windows for blocking, reporting and unblocking players. One popup class serves both
 * blocking and reporting, with Init choosing the texts and the handler, and a completed block
 * leads on to the report window. The list window shows the blocked players the backend returns,
 * and its rows lift a block. The uids in the own save are kept beside the backend's list and
 * decide whether the list window shows its empty text.
 */
#include "social_screens/blocks/BanUserPopup.h"

#include <algorithm>
#include "social_screens/chat/UserChatPopup.h"
#include "ui/hud/MainUI.h"

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// The key is the sentence, as the string table has it.
constexpr char MaxBanCountKey[] =
    "최대 차단 한도에 도달했습니다. 차단한 유저 수를 줄인 후 다시 시도해 주세요.";

// Each path that ends a request has to call HideWait in turn, the failing one included, or the
// wait popup stays up.
void ShowWait() {
  if (const Ref<NetworkManager> network = NetworkManager::Instance()) network->ShowNetWaitPopup();
}

void HideWait() {
  if (const Ref<NetworkManager> network = NetworkManager::Instance()) network->HideNetWaitPopup();
}

// The name and the question, each on a line of its own: on one line the name runs into the sentence.
std::string UnblockQuestion(const std::string& nickname) {
  return nickname + "\n" + Locale::Get("ui.sng.removeBan.confirm");
}

}  // namespace

REGISTER_COMPONENT(BanUserPopup);
REGISTER_COMPONENT(SNGBannedUserInfoContainer);
REGISTER_COMPONENT(FriendInfoContainer);
REGISTER_COMPONENT(FriendInfoContainerList);
REGISTER_COMPONENT(SNGBannedUserListPopup);

// Gives null when a block window is already open, when either uid is empty, or when the player
// would block themselves.
Ref<BanUserPopup> PopupManager::OpenBanUserPopup(const std::string& uid, const std::string& snsId,
                                                 const std::string& nickname, const Action<>& onBanComplete) {
  const std::string me = AuthenticationManager::Instance()->UserId();
  if (CurrentBanUserPopup || uid.empty() || me.empty() || uid == me) return nullptr;
  const auto popup = Create<BanUserPopup>("social/BanUserPopup");
  popup->Init(BanUserPopup::PopupType::Ban, uid, snsId, nickname);
  popup->onBanComplete.Add(onBanComplete);
  // Runs after the window has closed, so it holds only the uid and nothing of the popup. The
  // search keeps a repeated block from entering the uid twice.
  popup->onBanComplete.Add(Unowned{[uid] {
    auto& banned = PlayData::MyData().BannedUsers();
    if (std::ranges::find(banned, uid) == banned.end()) banned.push_back(uid);
    PlayData::SetSaveData();
  }});
  popup->Show();
  Track(CurrentBanUserPopup, popup);
  return popup;
}

void PopupManager::OpenReportPopup(const std::string& uid, const std::string& snsId,
                                   const std::string& nickname) {
  const auto popup = Create<BanUserPopup>("social/BanUserPopup");
  popup->Init(BanUserPopup::PopupType::Report, uid, snsId, nickname);
  // However the report ends, a player on a friend's island is offered the way home.
  popup->onClose.Add(Unowned{[] {
    // Asked when the window closes, not when it opens, so it goes by the island shown at that
    // moment.
    if (SNGManager::IsMyData()) return;
    PopupManager::Instance()->Alert(" ", Locale::Get("ui.sng.returnhome"), Unowned{[] {
                                      if (const Ref<SNGManager> social = SNGManager::Instance())
                                        social->ComebackHome();
                                    }});
  }});
  popup->Show();
}

Ref<SNGBannedUserListPopup> PopupManager::OpenBannedUserListPopup() {
  const auto popup = Create<SNGBannedUserListPopup>("social/SNGBannedUserListPopup");
  popup->Show();
  return popup;
}

void BanUserPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  checkButton->onClick.Set(this, [this] {
    checkOn = !checkOn;
    Refresh();
  });
}

// Has to run before the window is of use: the OK button gets its handler here, as the type is not
// known in OnCreate.
void BanUserPopup::Init(PopupType type, const std::string& uid, const std::string& snsId,
                        const std::string& nickname) {
  popupType = type;
  // The values follow the field order of BanUserInfo. A report later uses only the uid and
  // nickname from it.
  banUserInfo = {uid, snsId, nickname, true, NetworkManager::GetCurrentTime().Ticks()};
  const bool report = type == PopupType::Report;
  SetTitle(Locale::Get(report ? "ui.banuserReport.title" : "ui.banuser.title"));
  banText->SetText(Locale::Get(report ? "ui.sng.WillYouReportBadUser" : "ui.sng.blockUser", nickname));
  okButtonText->SetText(Locale::Get(report ? "ui.btn.report" : "ui.btn.ban"));
  checkText->SetText(Locale::Get(report ? "ui.btn.agreeBanReport" : "ui.btn.agreeBan"));
  if (report)
    okButton->onClick.Set(this, &BanUserPopup::Report);
  else
    okButton->onClick.Set(this, &BanUserPopup::Block);
  Refresh();
}

// Brings both check marks and the OK button in line with checkOn, so it must follow every change
// of that flag.
void BanUserPopup::Refresh() {
  checkOnObj.SetActive(checkOn);
  checkOffObj.SetActive(!checkOn);
  okButton->SetInteractable(checkOn);
}

void BanUserPopup::Block() {
  if (!checkOn) return;
  const Ref<PopupManager> popups = PopupManager::Instance();
  // The limit is tested before anything is sent. The window stays open behind the alert.
  if (SNGManager::IsMaxBanCountReached()) {
    popups->Alert(" ", Locale::Get(MaxBanCountKey));
    return;
  }
  ShowWait();
  // Stops a second tap from sending the same block again while the first is on its way.
  okButton->SetInteractable(false);
  const BanUserInfo info = banUserInfo;
  AuthenticationManager::Instance()->AddBanUser(
      info,
      {this,
       [this, info] {
         HideWait();
         // Copied before Close, because the callback below runs when the player dismisses the
         // alert and the window is gone by then.
         const Action<> done = onBanComplete;
         Close();
         PopupManager::Instance()->Alert(
             Locale::Get("ui.popup.title.notice"), Locale::Get("ui.confirmPopup.BanUser", info.nickname),
             Unowned{[done, info] {
               // The uid enters the own save first and the report window opens after it, both only
               // once the alert has been dismissed.
               done();
               PopupManager::Instance()->OpenReportPopup(info.uid, info.snsId, info.nickname);
             }});
       }},
      {this, [this] {
         // A failed block closes the window without running onBanComplete, so the own list stays
         // as it was.
         HideWait();
         Close();
       }});
}

// Ticking the box is not enough: the player confirms once more before the report is sent.
void BanUserPopup::Report() {
  if (!checkOn) return;
  const BanUserInfo target = banUserInfo;
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"), Locale::Get("ui.sng.WillYouReportBadUser", target.nickname),
      Locale::Get("ui.btn.ok"), Locale::Get("ui.btn.no"),
      {this, [this, target] {
         ShowWait();
         const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
         // This record describes the reporter; the reported player appears only as the uid it is
         // filed under.
         const ReportUserInfo mine{auth->UserId(), auth->snsId, auth->snsNickname,
                                   NetworkManager::GetCurrentTime().Ticks()};
         auth->AddReportUser(target.uid, mine,
                             {this,
                              [this, target](bool added) {
                                HideWait();
                                // The window goes once its answer is read: on a friend's island its
                                // closing asks the player home, which would cover the answer.
                                PopupManager::Instance()->Alert(
                                    Locale::Get("ui.popup.title.notice"),
                                    added ? Locale::Get("ui.confirmPopup.BanReport", target.nickname)
                                          : Locale::Get("ui.sng.reportBadUser"),
                                    {this, [this] { Close(); }});
                              }},
                             {this, [this] {
                                // A failed call closes the window at once, without an answer to
                                // read. An answer of false is different: it gets a text of its own
                                // and closes only after that.
                                HideWait();
                                Close();
                              }});
       }});
}

// The list.

void SNGBannedUserListPopup::OnShow() {
  noBannedUser.SetActive(false);
  // With no uid in the own save the empty text is shown and the backend is not asked.
  if (PlayData::MyData().BannedUsers().empty()) {
    noBannedUser.SetActive(true);
    return;
  }
  AuthenticationManager::Instance()->GetBannedUserList(
      {this,
       [this](const std::vector<FriendInfo>& received) {
         // Each entry is compared with those already taken in, so neither a second answer nor a
         // repeat within one answer gives a player two rows.
         for (const FriendInfo& fi : received)
           if (std::ranges::none_of(bannedUsers,
                                    [&](const FriendInfo& shown) { return shown.uid == fi.uid; }))
             bannedUsers.push_back(fi);
         bannedUserList->ShowList(bannedUsers);
       }},
      {});
}

// Only switches the empty text on; OnShow is where it is switched off.
void SNGBannedUserListPopup::RefreshUI() {
  if (PlayData::MyData().BannedUsers().empty()) noBannedUser.SetActive(true);
}

void FriendInfoContainer::OnCreate() { removeBanButton->onClick.Set(this, &FriendInfoContainer::RemoveBan); }

void FriendInfoContainer::OnInit() {
  nickNameText->SetText(Data.Nickname());
  snsIdText->SetText(Locale::Get("ui.friendcode", Data.snsId));
  // The picture is cleared first, so a row that is used again doesn't show the last player's face
  // while the new one loads.
  friendIcon->SetTexture({});
  friendIcon->SetButtonEnabled(false);
  if (const Ref<SNGManager> social = SNGManager::Instance())
    social->GetThumbnailFindUser(Data, {this, [this](const FriendInfo& fi) {
                                          // The row may have been given another player before the
                                          // answer came, and a picture for the former one is then
                                          // dropped.
                                          if (fi.uid == Data.uid) friendIcon->SetTexture(fi.thumbnailTex);
                                        }});
}

void FriendInfoContainer::RemoveBan() {
  // A copy, so the player named in the question is the one unblocked, whatever Data holds when the
  // answer comes.
  const FriendInfo fi = Data;
  PopupManager::Instance()->Confirm(
      " ", UnblockQuestion(fi.nickname), Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"),
      {this, [this, fi] {
         AuthenticationManager::Instance()->RemoveBannedUser(
             fi.uid, {this, [this] {
                        // When the last uid has gone, the row looks up through its parents for the
                        // list window and has it show the empty text.
                        if (PlayData::MyData().BannedUsers().empty())
                          if (const auto list = object().GetComponentInParent<SNGBannedUserListPopup>())
                            list->RefreshUI();
                        Show(false);
                        // The friend list under this window lists the player again.
                        if (const auto friends = PopupManager::Instance()->CurrentSNGFriendListPopup) {
                          friends->RefreshFollowIcons();
                          // Follower icons are refreshed only if that list has been loaded before.
                          if (SNGManager::Instance() && SNGManager::Instance()->followerListInited)
                            friends->RefreshFollowerIcons();
                        }
                      }});
       }});
}

void SNGBannedUserInfoContainer::Init(const FriendInfo& _info) {
  info = _info;
  userInfoText->SetText(info.ChatId());
  unblockButton->onClick.Set(this, &SNGBannedUserInfoContainer::Unblock);
}

// Lifts a chat mute, which is apart from the block above: RemoveChatBan answers on the spot, so no
// wait popup is needed.
void SNGBannedUserInfoContainer::Unblock() {
  MainUI::PreventTouchUntil(10);
  const std::string uid = info.uid;
  PopupManager::Instance()->Confirm(
      " ", Locale::Get("ui.chat.unmute.check", info.Nickname()), Locale::Get("ui.btn.yes"),
      Locale::Get("ui.btn.no"),
      {this, [this, uid] {
         const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
         // A missing manager and a refused removal end in the same alert, and the row stays so the
         // player can try again.
         if (!auth || !auth->RemoveChatBan(uid)) {
           PopupManager::Instance()->Alert(" ", Locale::Get("ui.sng.removeBan.fail.refresh"));
           return;
         }
         // The window's count follows every unmute, not only the last.
         if (const Ref<PopupManager> popups = PopupManager::Instance(); popups->CurrentUserChatpopup)
           popups->CurrentUserChatpopup->RefreshBannedUserListWindow();
         object().SetActive(false);
       }});
}

}  // namespace pt
