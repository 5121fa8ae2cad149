/*
 * Declares the dialog that shows one player and offers to follow them, telling its opener which
 * button was pressed.
 */
#pragma once

// Someone who invited the player by a link: follow them back?

#include "foundation/save/FriendInfo.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/ui/Text.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class FriendIcon;

class ConfirmFollowPopup : public DialogPopup {
 public:
  virtual void Show(const FriendInfo& fi);
  // Runs once the follow has been asked for, not once it has succeeded, and before the popup
  // closes.
  Action<> onConfirm;
  Action<> onCancel;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnClickConfirmButton();
  void OnClickCancelButton();

  Bound<Button> confirmButton{this, "confirmButton"};
  Bound<Text> confirmButtonText{this, "confirmButtonText"};
  Bound<Button> cancelButton{this, "cancelButton"};
  Bound<Text> nickNameText{this, "nickNameText"};
  Bound<Text> snsIdText{this, "snsIdText"};
  Bound<FriendIcon> friendIcon{this, "friendIcon"};
  FriendInfo friendInfo;
  // True from a cache miss in Show until OnUpdate finds the picture.
  bool downloadThumbnailPending = false;
  CooldownChecker cooldownChecker;
};

}  // namespace pt
