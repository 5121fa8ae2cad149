#pragma once

// A player's profile: the own one at home, the visited friend's away. Picture, nickname, message, friend
// code, follows and the points that friends earned on the island.

#include <string>

#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social_screens/profile/ProfileContributionRanking.h"
#include "ui/popups/Popup.h"

namespace pt {

class UpgradeButton;

class SNGProfilePopup : public Popup {
 public:
  void RefreshAll();
  void RefreshFollows() { RefreshAll(); }
  void RefreshFollowers() { RefreshAll(); }
  void RefreshFriendAction() { RefreshAll(); }
  // From its opening to its closing the screen follows the manager's counts and what friends did.
  void ListenToManager();
  void RefershContributionPoint();
  void RefreshUpgradeButton();
  // Whether the signboard can go up a level now, and whether friends' gifts wait to be taken.
  static bool AbleToUpgradeProfile();
  static bool AbleToGetReward();
  void RefreshNicknameAndMessage();
  void SetCurrentThumbnail(const Sprite& tex);
  // The profile lesson: 0 holds every button, 1 frees the nickname, 2 the message; anything else lets go.
  void SetTutorialMode(int step);

  Bound<Button> editNicknameButton{this, "editNicknameButton"};
  // For the profile lesson.
  SceneObject& UpgradeBase() const { return upgradeBaseObj.object(); }
  Bound<SceneObject> messageText{this, "messageText"};

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  bool IsOwn() const;
  void OnClickIdCopy();
  void OnClickThumbnail();
  void OnClickUpgrade();
  Routine UpgradeSequence();

  Bound<Image> thumbnailImage{this, "thumbnailImage"};
  Bound<Text> snsIdText{this, "snsIdText"};
  Bound<Button> idCopyButton{this, "idCopyButton"};
  Bound<Text> inputFieldNickname{this, "inputFieldNickname"};
  Bound<Text> inputField{this, "inputField"};
  Bound<SceneObject> editNickNameIcon{this, "editNickNameIcon"};
  Bound<Button> changeMesageButton{this, "changeMesageButton"};
  Bound<SceneObject> editMessageIcon{this, "editMessageIcon"};
  Bound<Button> thumbnailButton{this, "thumbnailButton"};
  Bound<Text> followCountText{this, "followCountText"};
  Bound<Text> followerCountText{this, "followerCountText"};
  Bound<Text> totalVisitCountText{this, "totalVisitCountText"};
  Bound<Text> todayVisitCountText{this, "todayVisitCountText"};
  Bound<Button> additionalSNGProfilePopupButton{this, "additionalSNGProfilePopupButton"};
  Bound<ProfileContributionRankingList> profileContributionList{this, "profileContributionList"};
  Bound<SceneObject> upgradeBaseObj{this, "upgradeBaseObj"};
  Bound<Text> upgradeRewardText{this, "upgradeRewardText"};
  Bound<Text> upgradeRewardDescText{this, "upgradeRewardDescText"};
  Bound<UpgradeButton> upgradeButton{this, "upgradeButton"};
  Bound<SceneObject> upgradeCompletedObj{this, "upgradeCompletedObj"};
  Bound<SceneObject> blockingObject{this, "blockingObject"};
  Bound<SceneObject> myRankObject{this, "myRankObject"};
  Bound<ProfileContributionRankingItem> myContributionRankingItem{this, "myContributionRankingItem"};
  Bound<SceneObject> noRankingText{this, "noRankingText"};

  std::string uid;
  float pictureLook = 0;
  bool pendingFriendCount = false;
  std::string friendFollowCount;
  std::string friendFollowerCount;
  RoutineHandle upgradeRoutine;
};

}  // namespace pt
