/*
 * Shows the friends a player has invited, pays a gem reward for each one who has progressed far
 * enough, and lets entries be removed. The save's invited list is the single source:
 * RefreshFriends throws the rows away and clones new ones from it, after a fetch of friends'
 * actions ends and after a row is paid or removed. A row shares its entry with the save, so a flag
 * set through the row is already in the list when it is stored. Row actions therefore change the
 * entry or list first, store it, and rebuild last.
 */
#include "social_screens/friends/SNGInvitedFriendPopup.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "shop/rewards/RewardViewer.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/localization/TextExtensions.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Yields null when the row, the path or the component is absent, so callers test each part before
// using it and a row lacking one still fills the rest.
template <class T>
Ref<T> PartOf(const Ref<SceneObject>& row, std::string_view path) {
  const Ref<SceneObject> part = row ? row->FindNearest(path) : nullptr;
  return part ? part->GetComponent<T>() : nullptr;
}

Ref<SceneObject> ObjectOf(const Ref<SceneObject>& row, std::string_view path) {
  return row ? row->FindNearest(path) : nullptr;
}

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Both the amount drawn on a row and the amount paid come from here, which keeps them equal.
std::shared_ptr<RewardBoxData> InviteReward() {
  auto reward = std::make_shared<RewardBoxData>();
  reward->gem = GameData::InvitedFriendRewardGem;
  return reward;
}

// Every entry of that code goes, and the device keeps the list.
void RemoveEntries(const std::string& snsId) {
  // Matching is by code, so duplicates go together, and null entries are swept out in the same
  // pass.
  std::erase_if(PlayData::MyData().InvitedFriends(),
                [&](const auto& entry) { return !entry || entry->snsId == snsId; });
  PlayData::SetSaveData();
}

}  // namespace

REGISTER_COMPONENT(SNGInvitedFriendPopup);
REGISTER_COMPONENT(InviteFriendConfirmPopup);

void PopupManager::OpenSNGInvitedFriendPopup() {
  // A second call while the popup is still tracked does nothing, so two lists never compete for
  // the same rows.
  if (CurrentSNGInvitedFriendPopup) return;
  const auto popup = Create<SNGInvitedFriendPopup>("social/SNGInvitedFriendPopup");
  popup->Show();
  Track(CurrentSNGInvitedFriendPopup, popup);
  popup->ListenToManager();
}

void PopupManager::OpenInviteConfirmPopup() {
  Create<InviteFriendConfirmPopup>("social/InviteFriendConfirmPopup")->Show();
}

void SNGInvitedFriendPopup::OnCreate() {
  Popup::OnCreate();
  RefreshCounts();
  // These two objects are templates: they stay hidden, and RefreshFriends activates only their
  // clones.
  invitedFriendInfoIcon.SetActive(false);
  invitedFriendErrorIcon.SetActive(false);
  InviteButton->onClick.Set(this, &SNGInvitedFriendPopup::OnClickInviteFriend);
  completedIcon.SetActive(false);
  // Hidden until RefreshFriends has looked at the list, so the empty notice does not show ahead of
  // the first rebuild.
  emptyDesc.SetActive(false);
  // The rows come once the friends' actions are in, whether they could be read or not.
  if (const Ref<SNGManager> manager = SNGManager::Instance()) manager->RefreshFriendAction();
}

void SNGInvitedFriendPopup::ListenToManager() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  // An open screen rebuilds its rows from the save whenever a fetch of friends' actions ends.
  social->onFriendActionsFetched.Add(this, &SNGInvitedFriendPopup::RefreshFriends);
  social->ListenUntilClosed(*this);
}

void SNGInvitedFriendPopup::RefreshFriends() {
  const auto& invited = PlayData::MyData().InvitedFriends();
  emptyDesc.SetActive(invited.empty());
  // Row objects and icons are dropped together because the button handlers in a row hold a plain
  // pointer to its icon, and the list is what keeps that icon alive.
  for (const auto& row : invitedFriendInfoIconList)
    if (row->obj) row->obj->Destroy();
  invitedFriendInfoIconList.clear();
  const Ref<SceneObject> parent = invitedFriendInfoIcon->parent();
  const std::vector<std::shared_ptr<InvitedFriendInfo>> entries(invited.begin(), invited.end());
  for (const auto& entry : entries) {
    if (!entry) continue;
    // One row per code: entries A, B, A give two rows, and the third entry only passes its
    // nickname to the first A row.
    auto row = std::ranges::find_if(invitedFriendInfoIconList, [&](const auto& shown) {
      return shown->invitedFriendInfo->snsId == entry->snsId;
    });
    std::shared_ptr<InvitedFriendInfoIcon> icon;
    if (row != invitedFriendInfoIconList.end()) {
      icon = *row;
      icon->invitedFriendInfo->nickname = entry->nickname;
      icon->invitedFriendInfo->snsId = entry->snsId;
    } else {
      icon = std::make_shared<InvitedFriendInfoIcon>();
      // The template is chosen once, when the row is made. Since each refresh starts from no rows,
      // an entry whose errorCode has changed gets the other layout.
      const Ref<SceneObject> templ = entry->errorCode != InvitedFriendInfo::ErrorCode_None
                                         ? invitedFriendErrorIcon.ref()
                                         : invitedFriendInfoIcon.ref();
      icon->obj = templ->Clone(parent);
      icon->obj->SetName("invited " + entry->snsId);
      icon->obj->SetActive(true);
      icon->invitedFriendInfo = entry;
      invitedFriendInfoIconList.push_back(icon);
    }
    // Refresh reads both obj and invitedFriendInfo, so it has to come after they are set.
    icon->Refresh(Ref<SNGInvitedFriendPopup>(this));
  }
  RefreshCounts();
  RefreshCompleted();
}

// The header follows the rows: a reward taken or an entry removed changes both.
void SNGInvitedFriendPopup::RefreshCounts() {
  invitedFriendCountText->SetText(
      Locale::Get("ui.sng.invitedFriendCount", std::ssize(PlayData::MyData().InvitedFriends())));
  getRewardCountText->SetText(Locale::Get("ui.sng.getRewardCount", SaveData::RewarededInviteFriendCount(),
                                          GameData::MaxInviteRewardCount));
}

void SNGInvitedFriendPopup::RefreshCompleted() {
  completedIcon.SetActive(SaveData::RewarededInviteFriendCount() >= GameData::MaxInviteRewardCount);
}

void SNGInvitedFriendPopup::OnClickInviteFriend() {
  // At the cap the button stays visible but a tap opens nothing.
  if (SaveData::RewarededInviteFriendCount() >= GameData::MaxInviteRewardCount) return;
  PopupManager::Instance()->OpenInviteConfirmPopup();
}

void InvitedFriendInfoIcon::Refresh(Ref<SNGInvitedFriendPopup> owner) {
  popup = owner;
  invitedFriendInfo->errorCode == InvitedFriendInfo::ErrorCode_None ? RefreshNormal() : RefreshError();
}

// Puts the row in one of three states, tested in this order: reward taken, reward ready, still
// waiting. If the target were 5 cats, 4 would read "4/5" and wait, while 5 would be ready. Once
// the cap is reached, an unpaid row counts as waiting even with enough cats, and so can be
// removed.
void InvitedFriendInfoIcon::RefreshNormal() {
  nicknameText = PartOf<Text>(obj, "nicknameText");
  snsIdText = PartOf<Text>(obj, "snsIdText");
  catCountText = PartOf<Text>(obj, "catBase/catCountText");
  rewardBtn = PartOf<RewardViewer>(obj, "rewardBtn");
  completedIcon = ObjectOf(obj, "completedIcon");
  closeButton = PartOf<Button>(obj, "CloseButton");
  finishedIcon = ObjectOf(obj, "rewardBtn/BtnImage/Finished");
  rewardOnIcon = ObjectOf(obj, "rewardBtn/BtnImage/OkButton");
  const InvitedFriendInfo& entry = *invitedFriendInfo;
  // The words are the invited player's: never markup.
  if (nicknameText)
    TextExtensions::SetText(
        *nicknameText, entry.nickname.empty() ? Locale::Get("ui.SNGInvitedFriendPopup.newUserEvent.noNickYet")
                                              : entry.nickname);
  if (snsIdText) TextExtensions::SetText(*snsIdText, entry.snsId);
  if (catCountText)
    catCountText->SetText(Format("{0}/{1}", entry.catCount, GameData::MaxInviteRewardCatCount));
  Show(completedIcon, entry.getReward);
  if (rewardBtn) rewardBtn->SetReward(*InviteReward());
  const Ref<Button> take = rewardBtn ? rewardBtn->GetComponent<Button>() : nullptr;
  // A row may be refreshed more than once, so any earlier handler goes first; only the ready state
  // attaches one again.
  if (take) take->onClick.Clear();

  const bool capReached = SaveData::RewarededInviteFriendCount() >= GameData::MaxInviteRewardCount;
  // A reward taken is kept on its row: removing the entry would free its place under the cap.
  if (entry.getReward) {
    Show(completedIcon, true);
    Show(finishedIcon, false);
    Show(rewardOnIcon, false);
    if (take) take->SetInteractable(false);
    if (closeButton) closeButton->object().SetActive(false);
    return;
  }
  if (!capReached && entry.catCount >= GameData::MaxInviteRewardCatCount) {
    if (take) {
      take->SetInteractable(true);
      take->onClick.Set(take.get(), [this] { TakeReward(); });
    }
    Show(finishedIcon, true);
    Show(rewardOnIcon, true);
    if (closeButton) closeButton->object().SetActive(false);
    return;
  }
  if (take) take->SetInteractable(false);
  Show(finishedIcon, false);
  if (closeButton) {
    closeButton->object().SetActive(true);
    closeButton->onClick.Set(closeButton.get(), [this] { Remove(true); });
  }
}

// Error codes other than the two handled here leave the template's text in place, but the row can
// still be closed, and without a question.
void InvitedFriendInfoIcon::RefreshError() {
  snsIdText = PartOf<Text>(obj, "snsIdText");
  closeButton = PartOf<Button>(obj, "CloseButton");
  const InvitedFriendInfo& entry = *invitedFriendInfo;
  if (snsIdText) {
    if (entry.errorCode == InvitedFriendInfo::ErrorCode_OverProgress) {
      TextExtensions::SetText(*snsIdText, Locale::Get("ui.SNGInvitedFriendPopup.notNewUser", entry.snsId,
                                                      Locale::Get("facilityName.drinkShop")));
    } else if (entry.errorCode == InvitedFriendInfo::ErrorCode_InvitedByOtherUser) {
      TextExtensions::SetText(*snsIdText,
                              Locale::Get("ui.SNGInvitedFriendPopup.alreadyRegistered", entry.snsId));
    }
  }
  if (closeButton) {
    closeButton->object().SetActive(true);
    closeButton->onClick.Set(closeButton.get(), [this] { Remove(false); });
  }
}

// The cap is not tested here but in RefreshNormal, when the handler is attached. The rebuild at
// the end is what withdraws the button from other ready rows once the cap is reached.
void InvitedFriendInfoIcon::TakeReward() {
  // Twice in one frame would pay twice.
  if (invitedFriendInfo->getReward) return;
  const auto reward = InviteReward();
  PlayData::AddReward(reward, "invite reward");
  invitedFriendInfo->getReward = true;
  PopupManager::Instance()->ShowRewards(reward);
  // Stored after both the payment and the flag, so that neither is written without the other.
  PlayData::SetSaveData();
  Show(completedIcon, true);
  Show(finishedIcon, false);
  Show(rewardOnIcon, false);
  AnalyticsManager::LogEvent("sng_invite_event_rewared");
  // Keep this last: the rebuild clears the list that owns this icon, so no member may be touched
  // afterwards.
  if (const Ref<SNGInvitedFriendPopup> open = PopupManager::Instance()->CurrentSNGInvitedFriendPopup)
    open->RefreshFriends();
}

void InvitedFriendInfoIcon::Remove(bool ask) {
  // Code and screen are copied, and the closure does not capture the icon, because a fetch may
  // rebuild the rows while the question is open, and the removal itself drops this icon.
  const std::string snsId = invitedFriendInfo->snsId;
  const Ref<SNGInvitedFriendPopup> screen = popup;
  const auto remove = [snsId, screen] {
    RemoveEntries(snsId);
    if (screen) screen->RefreshFriends();
  };
  if (!ask) return remove();
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"), Locale::Get("ui.SNGInvitedFriendPopup.removeUser"),
      Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"), {screen.get(), remove});
}

void InviteFriendConfirmPopup::OnCreate() {
  Popup::OnCreate();
  titleText->SetText(Locale::Get("InviteFriendConfirmPopup.title"));
  descText->SetText(Locale::Get("InviteFriendConfirmPopup.msg", Locale::Get("facilityName.drinkShop")));
  // The tap closes the popup only when the authentication manager exists and its snsId is not
  // empty; otherwise the popup stays open.
  InviteButton->onClick.Set(this, [this] {
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    if (auth && !auth->snsId.empty()) Close();
  });
}

}  // namespace pt
