#pragma once

// The friend list: whom the player follows, who follows back, who came by today and yesterday, and finding a
// player by friend code. The follow and unfollow operations here are the one road every screen takes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/FriendInfo.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/ui/TextInput.h"
#include "social_screens/friends/FriendIcon.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/Popup.h"

namespace pt {

class TabButton;
struct TodayVisitData;

// Rows of players. While `holdOwedRows` is set, the rows that a fill still owes wait; those in view were
// made with the fill.
class FriendIconList : public ListUI<FriendIcon> {
 public:
  bool holdOwedRows = false;

 protected:
  void OnUpdate() override {
    if (!holdOwedRows) ListUI::OnUpdate();
  }
};

class SNGFriendListPopup : public Popup {
 public:
  NESTED_NAMED_ENUM(TabMode, Follow, Follower, Find, Visitor);

  // Each call with a uid ends in exactly one of the two callbacks, and shows its own alert.
  static void FollowUser(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);
  static void UnfollowUser(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);

  // The social manager calls these when its lists change.
  void RefreshFollowIcons();
  void RefreshFollowerIcons();
  void RefreshRecommandList();
  void RemoveFollowIcon(const FriendInfo& fi);
  // From its opening to its closing the screen follows the manager's lists.
  void ListenToManager();
  // The friend-list lesson: 0 and 1 hold the screen open with its rows shut; any other step lets go.
  void SetTutorialMode(int step);

  void ChangeTab(TabMode mode);
  TabMode tabMode = TabMode::Follow;
  Ref<Button> InviteFriendPopupButton() const { return inviteFriendPopupButton.ref(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void ShowFindUserInfo(bool show);
  void UpdateIconEnable(bool iconOn);
  void RefreshTexture(const FriendInfo& friendInfo);
  void RefreshFindUser(const std::string& uid, const std::map<std::string, std::string>& userInfo);
  void RefreshFindUserThumbnail(const FriendInfo& info);
  void OnClickInvitedFriendInfo();
  void OnInputSnsIdChanged(const std::string& typed);
  void OnClickFindUser();
  void OnClickFollow();
  void OnClickIdCopy();
  void InitTodayVisitList();
  void UpdateVisitorListUI();
  void AddDateSep(const std::string& dateString);
  void AddUserInfo(const std::shared_ptr<TodayVisitData>& data);
  Routine LoadVisitorThumbnails();
  void UpdateReservedFollow();
  void HoldOwedRows(bool hold);
  // Adds rows for the players of `source` that have none yet.
  void AddRows(Ref<FriendIconList> list, std::vector<FriendInfo>& shown,
               const std::vector<FriendInfo>& source);

  Bound<TabButton> tabFollow{this, "tabFollow"};
  Bound<TabButton> tabFollower{this, "tabFollower"};
  Bound<TabButton> tabVisitor{this, "tabVisitor"};
  Bound<TabButton> tabFind{this, "tabFind"};
  Bound<SceneObject> followBase{this, "followBase"};
  Bound<SceneObject> followerBase{this, "followerBase"};
  Bound<SceneObject> visitorBase{this, "visitorBase"};
  Bound<SceneObject> findBase{this, "findBase"};
  Bound<FriendIconList> followList{this, "followList"};
  Bound<FriendIconList> followerList{this, "followerList"};
  Bound<FriendIconList> recommandList{this, "recommandList"};
  Bound<SceneObject> recommandHeading{this, "recommandHeading"};
  Bound<FriendIcon> iconFind{this, "iconFind"};
  Bound<SceneObject> foundUser{this, "foundUser"};
  Bound<Text> textInvitedFriendCount{this, "textInvitedFriendCount"};
  Bound<Text> textFollowFriendCount{this, "textFollowFriendCount"};
  Bound<Text> textFollowerFriendCount{this, "textFollowerFriendCount"};
  Bound<Button> inviteFriendPopupButton{this, "inviteFriendPopupButton"};
  Bound<Text> textInviteFriendDesc{this, "textInviteFriendDesc"};
  Bound<TextInput> findIdInputField{this, "findIdInputField"};
  Bound<Button> findButton{this, "findButton"};
  Bound<Button> followButton{this, "followButton"};
  Bound<Button> idCopyButton{this, "idCopyButton"};
  Bound<Text> findFriendNicknameText{this, "findFriendNicknameText"};
  Bound<Text> findFriendExtraInfoText{this, "findFriendExtraInfoText"};
  Bound<Text> mySnsIDText{this, "mySnsIDText"};
  Bound<Button> contributionPointButton{this, "contributionPointButton"};
  Bound<SceneObject> userInfoObject{this, "userInfoObject"};
  Bound<Text> todayContributionPointText{this, "todayContributionPointText"};
  Bound<SceneObject> dateSepObject{this, "dateSepObject"};
  Bound<Button> banListButton{this, "banListButton"};

  // What each list shows, in row order.
  std::vector<FriendInfo> shownFollows;
  std::vector<FriendInfo> shownFollowers;
  std::vector<FriendInfo> shownRecommands;
  FriendInfo foundInfo;
  bool hasFoundUser = false;
  std::vector<Ref<SceneObject>> visitorRows;
  // Rows still to be made, from when the visitor tab is first shown: a date separator (no entry) or a
  // visitor.
  bool visitorRowsBegun = false;
  std::vector<std::pair<std::string, std::shared_ptr<TodayVisitData>>> visitorQueue;
  // The picture slot of each visitor row, in the order the rows were made.
  std::vector<std::pair<std::shared_ptr<TodayVisitData>, Ref<Image>>> thumbnailDic;
  CooldownChecker cooldownChecker2;
  bool iconButtonOn = true;
  std::vector<Ref<FriendIcon>> handedOutRows;
  bool pendingAddReservedFollow = false;
  // Until the window has finished growing in, the lists make no more rows than they show: every row in the
  // window is drawn again in each frame of the growing.
  bool holdingRows = false;
  int64_t windowShownInFrame = 0;
};

}  // namespace pt
