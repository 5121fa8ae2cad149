#pragma once

// The HUD on a friend's island: whose island it is, following or blocking them, the visit's tasks and the
// gold it has brought, and the ways home, to the friend list and to the chat.

#include "foundation/utility/CooldownChecker.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace pt {

class MainSNGUI : public Component {
 public:
  static constexpr char Layout[] = "hud/MainSNGUI";
  // How long the badge's pop plays, and so how long the badge shows.
  static constexpr float GoldBadgeSeconds = 3;
  static constexpr float GoldBadgePopSeconds = 0.3f;

  // The panel of the HUD, when a friend's island is shown.
  static Ref<MainSNGUI> Current();
  // Adds gold earned here to the visit's total, shows the total, and keeps it for the way home.
  static void ShowGoldTextAtFriendIsland(double addGold, float getGoldTime);
  // The counters of the visit's tasks, when the panel is up.
  static void Refresh();

  void UpdateButtonText();
  // Shown while the chat is switched on, which the remote settings may do only after the panel started.
  void InitChatButton();
  void SetCurrentThumbnail(const Sprite& texture);
  void ShowFollowButton(bool show);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void InitFollowButton();
  void InitBlockButton();
  void InitThumbnail();
  bool IsOwnerBlocked() const;
  void Follow();
  void Unfollow();
  void Block();
  void LiftBlock();
  void CatHelp();
  void FacilityHelp();
  void ComebackHome();
  void ShowGold(double total);

  Bound<Button> followButton{this, "followButton"};
  Bound<SceneObject> followCompleted{this, "followCompleted"};
  Bound<Button> unfollowButton{this, "unfollowButton"};
  Bound<Image> thumbnailImage{this, "thumbnailImage"};
  Bound<Text> nicknameText{this, "nicknameText"};
  Bound<Button> takePictureButton{this, "takePictureButton"};
  Bound<Button> catHelpButton{this, "catHelpButton"};
  Bound<Text> catHelpText{this, "catHelpText"};
  Bound<Button> facilityHelpButton{this, "facilityHelpButton"};
  Bound<Text> facilityHelpText{this, "facilityHelpText"};
  Bound<Button> friendListButton{this, "friendListButton"};
  Bound<Button> comebackHomeButton{this, "comebackHomeButton"};
  Bound<SceneObject> getGoldObject{this, "getGoldObject"};
  Bound<Text> getGoldText{this, "getGoldText"};
  // The badge's pop: while it is on, the badge counts down to hiding.
  Bound<Widget> getGoldAnimator{this, "getGoldAnimator"};
  Bound<Button> blockButton{this, "blockButton"};
  Bound<Button> isBanned{this, "isBanned"};
  Bound<Button> chatButton{this, "chatButton"};

  CooldownChecker cooldownChecker;
  float showGetGoldTime = GoldBadgeSeconds;
  CooldownChecker cooldownCheckerGetGold;
  bool initialized = false;
};

}  // namespace pt
