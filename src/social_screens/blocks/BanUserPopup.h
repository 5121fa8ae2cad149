#pragma once

// Blocking or reporting another player, each behind an agreement the player ticks first; and the list of
// blocked players, each with a way to lift the block.

#include <string>

#include "foundation/save/FriendInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/SocialRecords.h"
#include "social_screens/friends/FriendIcon.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/Popup.h"

namespace pt {

class BanUserPopup : public ConfirmPopup {
 public:
  NESTED_NAMED_ENUM(PopupType, Ban, Report);

  void Init(PopupType type, const std::string& uid, const std::string& snsId, const std::string& nickname);
  // Once the block is written and its alert closed.
  Action<> onBanComplete;

 protected:
  void OnCreate() override;

 private:
  void Refresh();
  void Block();
  void Report();

  Bound<Text> banText{this, "banText"};
  Bound<Button> checkButton{this, "checkButton"};
  Bound<SceneObject> checkOnObj{this, "checkOnObj"};
  Bound<SceneObject> checkOffObj{this, "checkOffObj"};
  Bound<Text> checkText{this, "checkText"};
  Bound<Button> okButton{this, "okButton"};
  Bound<Text> okButtonText{this, "okButtonText"};
  PopupType popupType = PopupType::Ban;
  BanUserInfo banUserInfo;
  bool checkOn = false;
};

// A blocked player in the list.
class FriendInfoContainer : public ListItemRenderer<FriendInfo> {
 protected:
  void OnCreate() override;
  void OnInit() override;

 private:
  void RemoveBan();

  Bound<FriendIcon> friendIcon{this, "friendIcon"};
  Bound<Text> nickNameText{this, "nickNameText"};
  Bound<Text> snsIdText{this, "snsIdText"};
  Bound<Button> removeBanButton{this, "removeBanButton"};
};

class FriendInfoContainerList : public ListUI<FriendInfoContainer> {};

// A player muted in the public chat, with the way to hear them again. The chat screen's mute list makes one
// for each.
class SNGBannedUserInfoContainer : public Component {
 public:
  void Init(const FriendInfo& _info);
  void Unblock();
  const FriendInfo& Info() const { return info; }

 private:
  FriendInfo info;
  Bound<Text> userInfoText{this, "userInfoText"};
  Bound<Button> unblockButton{this, "unblockButton"};
};

class SNGBannedUserListPopup : public Popup {
 public:
  void RefreshUI();

 protected:
  void OnShow() override;

 private:
  Bound<SceneObject> noBannedUser{this, "noBannedUser"};
  Bound<FriendInfoContainerList> bannedUserList{this, "bannedUserList"};
  std::vector<FriendInfo> bannedUsers;
};

}  // namespace pt
