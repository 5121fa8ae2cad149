/*
 * Runs the panel shown while visiting a friend's island: the owner's name and picture, follow,
 * block and chat buttons, help hints, the way home and a short badge for gold earned. OnStart
 * wires it all up once and hides the panel at home. Gold and visit counts arrive through the
 * social manager's events, while OnUpdate waits for the picture and times the gold badge. Follow,
 * block and unblock run asynchronously, and their success callbacks switch the buttons to the new
 * relationship.
 */
#include "social_screens/visit/MainSNGUI.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Interval between looks into the picture cache while the portrait is still hidden.
constexpr float ThumbnailPollSeconds = 0.3f;

std::string Tr(const char* key) { return Locale::Get(key); }

// Holds the panel for Current(). OnStart fills it only on a visit, so it stays null until a
// visit's panel has started.
Ref<MainSNGUI>& Panel() {
  static ProcessState<Ref<MainSNGUI>> panel;
  return *panel;
}

}  // namespace

REGISTER_COMPONENT(MainSNGUI);

Ref<MainSNGUI> MainSNGUI::Current() { return Panel(); }

// Nothing is drawn here: the manager takes the amount and its gold event leads back to ShowGold
// with the total to display.
void MainSNGUI::ShowGoldTextAtFriendIsland(double addGold, float getGoldTime) {
  if (const Ref<SNGManager> manager = SNGManager::Instance())
    manager->AddGoldAtFriendIsland(addGold, getGoldTime);
}

void MainSNGUI::Refresh() {
  // Raises the event instead of calling UpdateButtonText, so other subscribers are told as well.
  if (const Ref<SNGManager> manager = SNGManager::Instance()) manager->onVisitCountsChanged();
}

void MainSNGUI::OnStart() {
  // At home this returns before initialized is set, so OnUpdate stays idle and no handlers are
  // attached.
  if (SNGManager::IsMyData()) return object().SetActive(false);
  Panel() = this;
  initialized = true;
  // The panel shows the visit's gold and counts as the manager tells of them.
  if (const Ref<SNGManager> manager = SNGManager::Instance()) {
    manager->onGoldAtFriendIsland.Add(this, &MainSNGUI::ShowGold);
    manager->onVisitCountsChanged.Add(this, [this] {
      // Tested at each event, not just at subscription, because the player may be home by the time
      // it fires.
      if (!SNGManager::IsMyData()) UpdateButtonText();
    });
  }
  // Must come before InitBlockButton, which reads whether the follow button is visible.
  InitFollowButton();
  InitBlockButton();
  const std::optional<FriendInfo> owner = SNGManager::visitFriendInfo();
  // The name is left empty when no visited friend is known.
  nicknameText->SetText(owner ? FriendInfo(*owner).Nickname() : std::string());
  InitThumbnail();
  // Handlers are cleared before adding, here and below, so that one press runs one action.
  catHelpButton->onClick.Clear();
  catHelpButton->onClick.Add(this, &MainSNGUI::CatHelp);
  facilityHelpButton->onClick.Clear();
  facilityHelpButton->onClick.Add(this, &MainSNGUI::FacilityHelp);
  comebackHomeButton->onClick.Clear();
  comebackHomeButton->onClick.Add(this, &MainSNGUI::ComebackHome);
  friendListButton->onClick.Clear();
  friendListButton->onClick.Add(this, [] { PopupManager::Instance()->OpenSNGFriendListPopup(); });
  getGoldObject->SetActive(false);
  UpdateButtonText();
  InitChatButton();
}

void MainSNGUI::OnUpdate() {
  if (!initialized) return;
  // Polling ends by itself: SetCurrentThumbnail activates the image, and this condition then
  // fails.
  if (!thumbnailImage->object().activeSelf() &&
      cooldownChecker.CheckTime(ThumbnailPollSeconds, Time::Delta())) {
    const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
    if (pictures)
      if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(SNGManager::FriendUid()))
        SetCurrentThumbnail(cached->tex);
  }
  // Unscaled time keeps the badge's duration the same when game time is slowed or paused.
  if (getGoldAnimator->object().activeSelf() &&
      cooldownCheckerGetGold.CheckTime(showGetGoldTime, Time::UnscaledDelta())) {
    getGoldAnimator.SetActive(false);
    getGoldObject->SetActive(false);
  }
}

void MainSNGUI::UpdateButtonText() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager) return;
  catHelpText->SetText(manager->GetSngCatQuestInfoText());
  facilityHelpText->SetText(manager->GetSngFacilityQuestInfoText());
}

void MainSNGUI::SetCurrentThumbnail(const Sprite& texture) {
  thumbnailImage->SetSprite(texture);
  thumbnailImage->object().SetActive(true);
}

bool MainSNGUI::IsOwnerBlocked() const { return SNGManager::IsBannedUser(SNGManager::FriendUid()); }

// Puts the follow controls into one of three states. A blocked owner overrides the argument and
// shows only the ban button; otherwise true offers following, and false shows the followed mark
// with unfollow attached. The handler of the state being left is removed, so a hidden button keeps
// no action.
void MainSNGUI::ShowFollowButton(bool show) {
  if (IsOwnerBlocked()) {
    followButton->object().SetActive(false);
    isBanned->object().SetActive(true);
    return;
  }
  if (show) {
    followButton->object().SetActive(true);
    followCompleted->SetActive(false);
    followButton->onClick.Clear();
    followButton->onClick.Add(this, &MainSNGUI::Follow);
    unfollowButton->onClick.Clear();
    return;
  }
  followButton->onClick.Clear();
  followButton->object().SetActive(false);
  followCompleted->SetActive(true);
  unfollowButton->onClick.Clear();
  unfollowButton->onClick.Add(this, &MainSNGUI::Unfollow);
}

void MainSNGUI::InitFollowButton() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  // The argument has no effect here, since ShowFollowButton handles a blocked owner first.
  if (IsOwnerBlocked()) return ShowFollowButton(false);
  ShowFollowButton(!(manager && manager->IsFollow(SNGManager::FriendUid())));
}

void MainSNGUI::InitBlockButton() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  const bool blocked = IsOwnerBlocked();
  const bool follows = manager && manager->IsFollow(SNGManager::FriendUid());
  // Blocking is offered only for an owner who is neither followed nor blocked; to block a followed
  // owner, the player has to unfollow first.
  blockButton->object().SetActive(!follows && !blocked);
  blockButton->onClick.Clear();
  blockButton->onClick.Add(this, &MainSNGUI::Block);
  // This can only hide the follow button. If it is already hidden, because the owner is followed,
  // it stays so.
  if (followButton->object().activeSelf()) followButton->object().SetActive(!blocked);
  isBanned->object().SetActive(blocked);
  isBanned->onClick.Clear();
  isBanned->onClick.Add(this, &MainSNGUI::LiftBlock);
}

void MainSNGUI::InitThumbnail() {
  thumbnailImage->object().SetActive(false);
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (!pictures) return;
  const std::string uid = SNGManager::FriendUid();
  if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(uid))
    return SetCurrentThumbnail(cached->tex);
  // Both callbacks are empty because OnUpdate finds the picture in the cache once it has loaded.
  pictures->GetThumbnail(uid, true, {}, {});
}

void MainSNGUI::InitChatButton() {
  // Chat needs both the feature switched on and the whole tutorial finished.
  const bool on = UserChatManager::UserChatOn() && PlayData::IsTutorialCompleteAll();
  chatButton->object().SetActive(on);
  chatButton->onClick.Clear();
  if (on) chatButton->onClick.Add(this, [] { PopupManager::Instance()->OpenUserChat(); });
}

void MainSNGUI::Follow() {
  const std::optional<FriendInfo> owner = SNGManager::visitFriendInfo();
  if (!owner) return;
  const Ref<NetworkManager> network = NetworkManager::Instance();
  if (network) network->ShowNetWaitPopup();
  // Both outcomes take the waiting window down; only success changes the buttons, so a failed
  // request leaves following on offer.
  SNGFriendListPopup::FollowUser(*owner,
                                 {this,
                                  [this, network] {
                                    if (network) network->HideNetWaitPopup();
                                    ShowFollowButton(false);
                                    blockButton->object().SetActive(false);
                                  }},
                                 {this, [network] {
                                    if (network) network->HideNetWaitPopup();
                                  }});
}

void MainSNGUI::Unfollow() {
  const std::optional<FriendInfo> owner = SNGManager::visitFriendInfo();
  if (!owner) return;
  // The owner is copied into the callbacks because the player answers later, and the request must
  // concern the friend named in the question.
  const FriendInfo fi = *owner;
  PopupManager::Instance()->Confirm(
      Tr("ui.popup.title.notice"), Locale::Get("ui.sng.willYouUnfollow", fi.Nickname()), Tr("ui.btn.ok"),
      Tr("ui.btn.cancel"), {this, [this, fi] {
                              const Ref<NetworkManager> network = NetworkManager::Instance();
                              if (network) network->ShowNetWaitPopup();
                              SNGFriendListPopup::UnfollowUser(fi,
                                                               {this,
                                                                [this, network] {
                                                                  if (network) network->HideNetWaitPopup();
                                                                  // Reverses what Follow did: following is offered
                                                                  // again, and with it blocking.
                                                                  ShowFollowButton(true);
                                                                  blockButton->object().SetActive(true);
                                                                }},
                                                               {this, [network] {
                                                                  if (network) network->HideNetWaitPopup();
                                                                }});
                            }});
}

void MainSNGUI::Block() {
  const std::optional<FriendInfo> owner = SNGManager::visitFriendInfo();
  if (!owner) return;
  // Looked up again at the press, as the block may have been set since the button was drawn.
  if (IsOwnerBlocked())
    return static_cast<void>(
        PopupManager::Instance()->Alert(Tr("ui.popup.title.notice"), Tr("ui.sng.alreadyBanned")));
  PopupManager::Instance()->OpenBanUserPopup(owner->uid, owner->snsId, owner->nickname,
                                             {this, [this] {
                                                blockButton->object().SetActive(false);
                                                followButton->object().SetActive(false);
                                                isBanned->object().SetActive(true);
                                              }});
}

void MainSNGUI::LiftBlock() {
  // Taken before the question is asked, so the block lifted is that of the owner shown at the
  // press.
  const std::string uid = SNGManager::FriendUid();
  PopupManager::Instance()->Confirm(
      Tr("ui.popup.title.notice"), Tr("ui.sng.removeBan.confirm"), Tr("ui.btn.yes"), Tr("ui.btn.no"),
      {this, [this, uid] {
         AuthenticationManager::Instance()->RemoveBannedUser(uid, {this, [this] {
                                                                     isBanned->object().SetActive(false);
                                                                     // A block that stood on arrival left the
                                                                     // follow button without its action.
                                                                     InitFollowButton();
                                                                     // Follows InitFollowButton for the same reason as in
                                                                     // OnStart, and brings the block button back if the
                                                                     // owner isn't followed.
                                                                     InitBlockButton();
                                                                   }});
       }});
}

// Opens the popup of a random resident cat that has a quest. With none asking, the message depends
// on the player's own quest list: if one of three quests is still open, only this island is
// finished; if all three are completed, or the list is empty, everything is.
void MainSNGUI::CatHelp() {
  const Ref<CatManager> cats = CatManager::Find();
  std::vector<Ref<Cat>> asking;
  if (cats)
    for (const Ref<Cat>& cat : cats->ResidentCats())
      if (cat && cat->sngQuest) asking.push_back(cat);
  if (!asking.empty()) return Random::Game().Pick(asking)->OpenCatPopupOnFriendIsland();
  const auto& quests = PlayData::MyData().SngQuest();
  const bool anyOpen =
      std::ranges::any_of(quests, [](const auto& quest) { return quest && !quest->completed; });
  PopupManager::Instance()->Alert(
      Tr("ui.popup.title.notice"),
      Tr(anyOpen ? "ui.sng.finishedCurrentIslandCatQuest" : "ui.sng.finishedAllCatQuest"));
}

void MainSNGUI::FacilityHelp() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  // Without a manager this counts as not done, so the player gets the description of facility
  // help.
  const bool done = manager && manager->IsCompleteFacilityHelpQuest();
  PopupManager::Instance()->Alert(Tr("ui.popup.title.notice"), Tr(done ? "ui.sng.finishedAllFacilityHelpQuest"
                                                                       : "ui.sng.facilityHelpDesc"));
}

void MainSNGUI::ComebackHome() {
  PopupManager::Instance()->Confirm(Tr("ui.popup.title.notice"), Tr("ui.sng.willYouComebackHome"),
                                    Tr("ui.btn.ok"), Tr("ui.btn.cancel"),
                                    {this, [] {
                                       if (const Ref<SNGManager> manager = SNGManager::Instance())
                                         manager->ComebackHome();
                                     }});
}

// Shows the running total, not the latest gain. A call while the badge is still up replaces the
// number, restarts the pop and gives it the full display time again.
void MainSNGUI::ShowGold(double total) {
  getGoldObject->SetActive(true);
  getGoldText->SetText(Numbers::NumberFormat(total, false));
  getGoldAnimator.SetActive(true);
  // Starts at 0.6 of full size and grows to 1; the OutBack ease overshoots slightly before
  // settling.
  getGoldAnimator->transform().SetLocalScale(0.6f);
  getGoldAnimator->transform().ScaleTo(1, GoldBadgePopSeconds).SetEase(Ease::OutBack);
  showGetGoldTime = GoldBadgeSeconds;
  // OnUpdate counts against this same duration and then hides both badge objects.
  cooldownCheckerGetGold.Reset(showGetGoldTime);
}

}  // namespace pt
