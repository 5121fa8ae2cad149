#pragma once

// The players who came to the game by the player's invitation, with how far each has got, and the gems for
// each who reached five cats: five such rewards at most. A reward once taken stays on its row for good.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

struct InvitedFriendInfo;
class RewardViewer;
class SNGInvitedFriendPopup;

// One row: drives a copy of one of the screen's two row templates.
class InvitedFriendInfoIcon {
 public:
  std::shared_ptr<InvitedFriendInfo> invitedFriendInfo;
  Ref<SceneObject> obj;

  void Refresh(Ref<SNGInvitedFriendPopup> owner);

 private:
  void RefreshNormal();
  void RefreshError();
  void TakeReward();
  void Remove(bool ask);

  Ref<Text> nicknameText;
  Ref<Text> snsIdText;
  Ref<Text> catCountText;
  Ref<RewardViewer> rewardBtn;
  Ref<SceneObject> completedIcon;
  Ref<Button> closeButton;
  Ref<SceneObject> finishedIcon;
  Ref<SceneObject> rewardOnIcon;
  Ref<SNGInvitedFriendPopup> popup;
};

class SNGInvitedFriendPopup : public Popup {
 public:
  void RefreshFriends();
  // From its opening to its closing the screen follows the fetches of what friends did.
  void ListenToManager();
  void RefreshCompleted();
  void OnClickInviteFriend();
  const std::vector<std::shared_ptr<InvitedFriendInfoIcon>>& Rows() const {
    return invitedFriendInfoIconList;
  }

 protected:
  void OnCreate() override;

 private:
  void RefreshCounts();

  Bound<Text> invitedFriendCountText{this, "invitedFriendCountText"};
  Bound<Text> getRewardCountText{this, "getRewardCountText"};
  Bound<SceneObject> invitedFriendInfoIcon{this, "invitedFriendInfoIcon"};
  Bound<SceneObject> invitedFriendErrorIcon{this, "invitedFriendErrorIcon"};
  Bound<Button> InviteButton{this, "InviteButton"};
  Bound<SceneObject> completedIcon{this, "completedIcon"};
  Bound<SceneObject> emptyDesc{this, "emptyDesc"};
  std::vector<std::shared_ptr<InvitedFriendInfoIcon>> invitedFriendInfoIconList;
};

// What the invitation is, and how it pays.
class InviteFriendConfirmPopup : public Popup {
 protected:
  void OnCreate() override;

 private:
  Bound<Text> titleText{this, "titleText"};
  Bound<Text> descText{this, "descText"};
  Bound<Button> InviteButton{this, "InviteButton"};
};

}  // namespace pt
