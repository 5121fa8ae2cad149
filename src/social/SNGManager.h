#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/save/SaveData.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/scene/Routine.h"
#include "social/FriendInfo.h"
#include "social/SocialRecords.h"

namespace pt {

// The social side. Which island is shown is known with or without the manager's object.
// TODO(social): visits, follows, friends' actions and the polls.
class SNGManager : public PersistentSingleton<SNGManager> {
 public:
  static SaveData::DataType& sngMode();
  // Whether the player's own island is shown.
  static bool IsMyData() { return sngMode() == SaveData::DataType::MyData; }
  // The remote switch, as of this frame.
  static bool& SngOn();
  // Whether a friend's island has been shown since the game started.
  // TODO(social): set it as a visit begins.
  static bool& hasVisited();
  static bool IsFriendObjOn() { return false; }

  // What the own island earns in the longest paid absence, noted when leaving for a visit.
  double savedFacilityEarningGold = 0;

  void SceneLoaded() {}
  // Takes the player home. With the switch off, that is the manager's last act.
  void ComebackHome();
  void Destroy() { object().Destroy(); }

  // The own island's income, as it was when the player left for a visit.
  static double& savedFacility_GoldEarningPerSecondWithoutTemporaryBonus();

  // TODO(social): these belong to a visit: whose island it is, the own income with its buffs, and the actions
  // that are sent to the friend.
  static std::string FriendUid() { return {}; }
  static double SavedFacility_EarningGoldPerSecond() { return 0; }
  static void GiveFriendCatMeal() {}
  static void GetFriendHarball() {}
  static void SetMaxHairballCountOnFriendIsland(int scattered) {}
  static void AskToVisit(const std::string& uid, const std::string& snsId, const std::string& nickname) {}
  void VisitWithBanCheck(const FriendInfo& info) {}

  // ---- Follows, reports, travel cats and pictures.
  // This section belongs to the friend list's side; its methods are defined in SNGManagerFollows.cpp,
  // SNGManagerReports.cpp, SNGManagerTravel.cpp and SNGManagerThumbnails.cpp.

  // Follows, followers and recommendations. The follow list only grows by the answers, while the follower
  // list is replaced by each.
  static constexpr int MaxFollowCount = 50;
  bool FollowListInited() const { return followListInited; }
  bool FollowerListInited() const { return followerListInited; }
  bool RecommandListInited() const { return recommandListInited; }
  void RefreshFollowList(bool force);
  void RefreshFollowerList(bool force);
  // The local list only: the caller has written the follow first.
  void AddFollow(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);
  void Unfollow(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);
  bool IsFollow(const FriendInfo& fi) const { return IsFollow(fi.uid); }
  bool IsFollow(const std::string& uid) const;
  bool IsMaxFollowCount() const { return followList.size() >= MaxFollowCount; }
  // One attempt; the caller sets isRequestingRecommandList first.
  void GetRecommandFriend(int callCount);
  void RefreshRecommandFriendList(bool force);
  // A directory record as a listed player.
  static FriendInfo GetFriendInfo(const std::string& uid, const std::map<std::string, std::string>& userInfo);
  // The polls, each with its own countdown.
  void UpdateRecommendFriends(float dt);
  void UpdateInviteFriendCatCount(float dt);
  // After the nickname or the message changed: the others' copies of the player follow.
  void ChangeNicknameToFollower();

  // Blocks and reports.
  static constexpr int MaxBanCount = 50;
  static constexpr int MaxChatBanCount = 50;
  static bool IsBannedUser(const std::string& uid);
  static bool IsChatBannedUser(const std::string& uid);
  static bool IsMaxBanCountReached();
  static bool IsMaxChatBanCountReached();
  void RefreshReportInfo();
  void RefreshReportChatInfo();
  void UpdateReport(float dt);
  void UpdateReportChat(float dt);

  // Pictures of whole lists, one at a time; each arrival is reported with the player's uid and picture.
  void GetThumbnails(const std::vector<FriendInfo>& friendInfos, Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailFindUser(const FriendInfo& info, Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailRecommandList(Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailFollows(Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailFollowers(Action<const FriendInfo&> onDownloadSuccess);

 private:
  void CopyNicknameInto(bool followKey, std::shared_ptr<std::vector<FriendInfo>> rest);
  Routine GetThumbnailsRoutine(std::vector<FriendInfo> friendInfos,
                               Action<const FriendInfo&> onDownloadSuccess);

 public:
  // ---- End of follows, reports, travel cats and pictures.

  std::vector<FriendInfo> recommandList;
  std::vector<FriendInfo> followList;
  std::vector<FriendInfo> followerList;
  bool recommandListInited = false;
  bool followListInited = false;
  bool followerListInited = false;
  bool isRequestingRecommandList = false;
  bool isRequestingFollowList = false;
  bool isRequestingFollowerList = false;
  CooldownChecker cooldownCheckerUpdateRecommand;
  CooldownChecker cooldownCheckerSendInviteReward;
  CooldownChecker cooldownCheckerReportUserInfo;
  CooldownChecker cooldownCheckerReportChatInfo;
  bool reportChecked = false;
  std::optional<ReportCheckInfo> reportCheckInfo;
  bool reportChatChecked = false;
  std::optional<ReportCheckInfo> reportChatCheckInfo;
  bool waitForGetThumbnail = false;
};

}  // namespace pt
