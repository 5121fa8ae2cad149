#pragma once

// The social side: which island is shown, the visit and the way home, what the player does on a friend's
// island, what friends left on the own island, and the polls that keep it all fresh. The mode, the life
// cycle and the polls are in SNGManager.cpp, the visit in SNGManagerVisit.cpp, the actions sent on a friend's
// island in SNGManagerSend.cpp, what is received in SNGManagerReceive.cpp, and the friend-island requests and
// facility help in SNGManagerQuests.cpp. Follows, reports, travel cats and
// pictures have their own files (SNGManagerFollows.cpp, SNGManagerReports.cpp, SNGManagerTravel.cpp,
// SNGManagerThumbnails.cpp).

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/save/FriendAction.h"
#include "foundation/save/FriendInfo.h"
#include "foundation/save/SaveData.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "foundation/utility/CooldownChecker.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "social/SocialRecords.h"
#include "social/friend_actions/FriendActionStatic.h"
#include "world/facilities/FacilityEarningData.h"

namespace pt {

class Cat;
class CatData;
class Facility;
class Popup;
class ProfileBoard;
struct FriendMessage;

// An icon over a facility: an offer to help on a friend's island, or the picture of whoever helped.
struct FacilityIconInfo {
  std::string uid;  // The helping player; "" for an offer.
  Ref<SceneObject> obj;
  Ref<Image> thumbnail;  // None for an offer.
};

// What the own island earns, noted as the player leaves it for a visit. It outlives the manager.
struct AwayEarnings {
  double savedFacilityEarningGold = 0;
  double savedFacility_EarningGoldPerSecond = 0;
  double savedFacility_GoldEarningPerSecondWithoutTemporaryBonus = 0;
  OrderedMap<std::string, FacilityEarningData> savedFacilityEarningGoldPerFacility;
  TimeSpan savedRemainCatMealTime;
};

class SNGManager : public PersistentSingleton<SNGManager> {
 public:
  static constexpr int MaxFollowCount = 50;
  static constexpr char CatQuestValue[] = "catQuest";
  static constexpr float GiveHeartWaitTime = 1.0f;
  static constexpr char SngOpenQuestId[] = "levelUpFacility_drinkShop110";
  static constexpr int MaxSngQuestCount = 5;
  static constexpr int MaxSngQuestPerFriendCount = 3;
  static constexpr float IntervalUpdateFriendAction = 1800;

  // ---- Mode and life cycle. These hold with or without the manager's object.

  static SaveData::DataType& sngMode();
  // Whether the player's own island is shown.
  static bool IsMyData() { return sngMode() == SaveData::DataType::MyData; }
  // The remote switch, as of this frame.
  static bool& SngOn();
  // Whether a friend's island has been shown since the game started.
  static bool& hasVisited();
  // The owner of the island shown; none at home.
  static std::optional<FriendInfo>& visitFriendInfo();
  static AwayEarnings& away();
  static double& savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() {
    return away().savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
  }
  static TimeSpan& savedRemainCatMealTime() { return away().savedRemainCatMealTime; }
  // The own rate with its buffs while the own gold buff runs, else without.
  static double SavedFacility_EarningGoldPerSecond();
  // The visited friend's uid; "" at home.
  static std::string FriendUid();

  void SetSNGMode(SaveData::DataType mode, const std::optional<FriendInfo>& friendInfo);
  void SceneLoaded();
  void ClearBySceneLoad();
  void LoadSceneStarted() { loadScenePending = true; }
  void Destroy();
  void Show();
  void Hide();

  // ---- Unlocks on the own island.

  bool IsSngOpen() const;
  // The HUD shows its friend button by it, with or without the manager.
  static bool IsFriendObjOn();
  void SetFriendButtonOn();
  bool IsDiaryOn() const;
  bool IsCatTravelOn() const { return catTravelOn; }

  // ---- Visiting and coming home.

  static void AskToVisit(const FriendInfo& fi);
  static void AskToVisit(const std::string& uid, const std::string& snsId, const std::string& nickname);
  static void AskToVisit(const FriendMessage& message);
  void VisitWithBanCheck(const FriendInfo& info);
  void VisitIsland(const FriendInfo& info);
  // Asks to go home after this frame; refused while hearts wait to be sent.
  void ComebackHome();
  void SendLogByLeavingIsland();

  // ---- Acting on a friend's island.

  using OnFriendAction = AuthenticationManager::OnFriendAction;
  void AddFriendAction(const std::string& friendUid, FriendActionType actionType, const std::string& value1,
                       const std::string& value2, const std::string& value3, const std::string& value4,
                       bool netWatingOn, OnFriendAction onSuccess, OnFriendAction onFailed);
  void FriendActionAdded(FriendActionType actionType);
  void ReserveGiveHeartOnIslandCat(const std::string& friendUid, const std::string& value1,
                                   const std::string& value2, const std::string& value3,
                                   const std::string& value4, bool netWatingOn, OnFriendAction onSuccess,
                                   OnFriendAction onFailed);
  void SendReservedFriendActions(bool netWatingOn);
  void UpdateSendReservedFriendAction(float dt);
  bool HasReservedHearts() const { return !reservedGiveHeartFriendActionList.empty(); }
  static void GetFriendHarball();
  static void GiveFriendCatMeal();
  // Empty on purpose: the friend island's cap that it would set is read by nothing, so it keeps nothing.
  static void SetMaxHairballCountOnFriendIsland(int count) {}
  // Whether the player has already touched this cat on the island shown.
  bool HasTouchedOnFriendIsland(const std::string& catKey) const;
  // Whether the player's own action of that type (for that cat, unless the key is empty) is listed there.
  bool HasOwnActionOnFriendIsland(FriendActionType type, const std::string& catKey) const;
  // Lines and hearts on another player's travelling cat staying on the own island. Each ends in one of its
  // two actions once the owner's record has been written, or not.
  void AddChat(const std::shared_ptr<CatData>& catData, const FriendMessage& chat, Action<> onSuccess,
               Action<> onFailed);
  void RemoveChat(const std::shared_ptr<CatData>& catData, const FriendMessage& chat, Action<> onSuccess,
                  Action<> onFailed);
  void RemoveChatHistory(const std::string& uid, const std::shared_ptr<CatData>& catData,
                         const ChatHistoryData& chatData, Action<> onSuccess, Action<> onFailed);
  void GetCatChatMore(const std::string& uid, const std::string& catKey, int64_t maxTimeTick);

  // ---- Received actions, the ranking and the visitors.

  void RefreshFriendAction(Action<> onSuccess = {}, bool clearSavedFriendActions = false);
  void UpdateFriendAction(float dt);
  void OnGetFriendActionData(const FieldTexts* dic, const FieldTexts* dicOpt, bool clearSavedActions = false);
  static FriendActions ParseFriendActions(const FieldTexts* dic, const FieldTexts* dicOpt);
  static int GetContributionPoint(const FriendAction& friendAction);
  void AddContributionPoint(const FriendAction& friendAction, const std::string& shortDateString);
  void TrimContributionRank();
  void ClearOldFriendActions();
  FriendActions GetFriendActions(SaveData::DataType mode, bool onlyCat, bool exceptFacilityHelp) const;
  void RemoveFriendActionsExceptFacilityHelp();
  // Takes out only these, as they were listed.
  void RemoveFriendActions(const FriendActions& shown);
  void ClearFriendActionOnSaveFile(int maxCount, int maxCountAll);
  void AddChatToMyCat(const std::string& catKey, const std::string& chatText,
                      Action<const ChatHistoryData&> onSuccess, Action<> onFailed);
  void RefreshFriendActionOnFriendIsland();
  void RefreshFriendActionOfFriend(const FieldTexts* dic, const FieldTexts* dicOpt);
  bool IsFetchingFriendActions() const { return isFetchingFriendAction; }

  // ---- Friend-island requests and facility help.

  void RefreshFriendIslandQuest();
  int FacilityHelpCount() const;
  int FacilityHelpOnThisIslandCount() const;
  std::string GetSngCatQuestInfoText() const;
  std::string GetSngFacilityQuestInfoText() const;
  bool IsCompleteFacilityHelpQuest() const { return FacilityHelpCount() > MaxSngQuestCount - 1; }
  void RefreshFacilityIcons();
  void AddThumbnailIcon(Ref<Facility> f, const FriendAction& facilityHelpAction, Action<> onClickAction);
  void ClearFacilityIcon();
  void RemoveFacilityIcon(const std::string& facilityKey);
  void FacilityClickOnMyIsland(Ref<Facility> f, const FriendAction& helpAction);
  void FacilityClickOnFriendIsland(Ref<Facility> f, Ref<Button> btn);
  void CreateFacilityBuffEffect(Ref<Facility> facility);
  // Adds gold earned on a friend's island, and the facility seconds it stands for, to the visit's totals,
  // which the save keeps; on the own island it does nothing.
  void AddGoldAtFriendIsland(double gold, float seconds);

  // ---- Follows, reports, travel cats and pictures.
  // This section belongs to the friend list's side; its methods are defined in SNGManagerFollows.cpp,
  // SNGManagerReports.cpp, SNGManagerTravel.cpp and SNGManagerThumbnails.cpp.

  // What the open screens listen to. The manager tells them what changed and never calls a screen: a screen
  // adds itself as the owner of its entries when it opens, and StopListening takes them off when it closes.
  Action<> onFollowsChanged;  // The follow list changed here, or was read again.
  Action<> onFollowListRead;
  Action<const FriendInfo&> onUnfollowed;
  Action<> onFollowerListRead;
  Action<> onRecommendationsRead;
  Action<> onFriendActionsFetched;  // A fetch of what friends did has ended, gone through or not.
  Action<> onFriendActionsCredited;
  Action<> onVisitCountsChanged;        // The friend island's counts of requests and helps.
  Action<double> onGoldAtFriendIsland;  // The visit's gold so far.
  void StopListening(const Object* screen);
  // Takes the screen's entries off when it closes.
  void ListenUntilClosed(Popup& screen);

  // Follows, followers and recommendations. The follow list only grows by the answers, while the follower
  // list is replaced by each.
  bool FollowListInited() const { return followListInited; }
  bool FollowerListInited() const { return followerListInited; }
  bool RecommandListInited() const { return recommandListInited; }
  void RefreshFollowList(bool force);
  void RefreshFollowerList(bool force);
  // The local list only: the caller has written the follow first.
  void AddFollow(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);
  void Unfollow(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);
  // Writes the end of a follow, then takes the player out of the local list and says so.
  static void UnfollowUser(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed);
  // A follow write that failed: for want of the network it says so, as the rest of the game does; otherwise,
  // that it went wrong.
  static void AlertWriteFailed();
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

  // The name board on the own island: hidden until the player has come so far.
  void SetProfileObject(Ref<ProfileBoard> obj);
  bool IsProfileObjectOn() const;
  void SetProfileObjOn();
  void RefreshProfileObject();
  void RefreshProfileHeartCount();

  // Pictures of whole lists, one at a time; each arrival is reported with the player's uid and picture.
  void GetThumbnails(const std::vector<FriendInfo>& friendInfos, Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailFindUser(const FriendInfo& info, Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailRecommandList(Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailFollows(Action<const FriendInfo&> onDownloadSuccess);
  void GetThumbnailFollowers(Action<const FriendInfo&> onDownloadSuccess);

  // Travel cats (SNGManagerTravel.cpp). The own cat's travel lives in its record (CatData::messengerCatData)
  // and in the player's travel-cat document; others' travelling cats are fetched into
  // friendTravelCatDataDic and come to the own island as visitors.
  // Sends that cat travelling with the message; a running travel of another cat is collected first. The cat
  // is travelling from the call on, even when the document's write then fails.
  void AddTravelCatData(const std::shared_ptr<CatData>& catData, const std::string& message,
                        Action<> onSuccess, Action<> onFailed);
  // Collects a travel: the replies go into the cat's diary, the hearts onto the cat. With no cat, the
  // island's travelling cat; with none, nothing happens.
  void EndTravelCat(Ref<Cat> cat = {});
  // Copies what others left on the travelling cat from the player's document onto the resident cat.
  void RefreshFriendActionStatic(Action<> onSuccess, Action<> onFailed);
  // Fetches others' travelling cats, one document after another.
  void RefreshTravelCatDataOfFriend();
  // The poll: every IntervalCheckFriendTravelCat seconds on the own island with a friend code.
  void UpdateTravelCatDataOfFriend(float dt);
  bool AbleToInviteTravelCat() const;
  int GetAbleToInviteTravelCatCount() const;
  // Takes one fetched cat at random out of the list.
  std::shared_ptr<CatData> GetNextTravelCatData();
  // Brings one fetched cat to the own island at once, leaving it in the list.
  void InviteTravelCat();
  // The developer tools' send, under another owner: no running travel is collected and nothing is saved.
  void TestAddTravelCatData(const std::shared_ptr<CatData>& catData, const std::string& uid,
                            const std::string& snsId, const std::string& nickname,
                            const std::string& message);

 private:
  void CopyNicknameInto(bool followKey, std::shared_ptr<std::vector<FriendInfo>> rest);
  Routine GetThumbnailsRoutine(std::vector<FriendInfo> friendInfos,
                               Action<const FriendInfo&> onDownloadSuccess);

 public:
  // ---- End of follows, reports, travel cats and pictures.

  // ---- The manager's data, in the order the manager keeps it.

  // The manager's own scene objects.
  Ref<SceneObject> billboardRoot;
  Ref<Button> onClickProfileIcon;
  Ref<SceneObject> facilityIconTemplate;
  Ref<SceneObject> facilityThumbnailIconTemplate;
  Ref<SceneObject> goldBuffEffectTemplate;
  Ref<SceneObject> goldBuffParent;
  Ref<Widget> canvasGroup;
  float FadeInOutTime = 0.5f;

  std::map<std::string, FacilityIconInfo> facilityIcons;
  std::map<std::string, Ref<Image>> watingThumbnailIconUpdate;

  std::vector<FriendInfo> recommandList;
  std::vector<FriendInfo> followList;
  std::vector<FriendInfo> followerList;

  bool recommandListInited = false;
  bool followListInited = false;
  bool followerListInited = false;

  Ref<ProfileBoard> profileObj;

  bool isRequestingRecommandList = false;
  bool isRequestingFollowList = false;
  bool isRequestingFollowerList = false;
  bool isPendingGetChatMore = false;

  FriendActions friendActionOfFriend;
  int addContributionPoitonOfFriend = 0;
  bool isFriendActionLoaded = false;

  int getHairballCount = 0;

  CooldownChecker cooldownChecker;
  CooldownChecker cooldownCheckerFollowList;
  CooldownChecker cooldownCheckerFollowerList;
  CooldownChecker cooldownCheckerFollowList2;
  CooldownChecker cooldownCheckerFollowerList2;
  CooldownChecker cooldownCheckerTravelCatDataOfFriend;
  CooldownChecker cooldownCheckerUpdateRecommand;
  CooldownChecker cooldownCheckerSnsId;
  CooldownChecker cooldownCheckerSngOpenLog;
  CooldownChecker cooldownCheckerSendInviteReward;
  CooldownChecker cooldownCheckerSngFeatureOn;
  CooldownChecker cooldownCheckerReportUserInfo;
  CooldownChecker cooldownCheckerReportChatInfo;

  bool profileObjOn = false;
  bool friendButtonOn = false;
  bool catTravelOn = false;

  bool loadScenePending = false;

  bool fetchingTravelCatDataOfFriend = false;
  std::map<std::string, FriendActionStatic> friendTravelCatDataDic;

  double getGoldAtFriendIsland = 0;
  float getGoldTimeAtFriendIsland = 0;

  int sendHeartCountOnThisIsland = 0;
  int sendChatCountOnThisIsland = 0;

  CooldownChecker cooldownCheckerGiveHeart;
  std::string reservedFriendUid;
  GiveHeartActions reservedGiveHeartFriendActionList;

  bool reportChecked = false;
  std::optional<ReportCheckInfo> reportCheckInfo;
  bool reportChatChecked = false;
  std::optional<ReportCheckInfo> reportChatCheckInfo;

  Ref<SceneObject> sngUnlockInfoObject;

  bool waitForGetThumbnail = false;

  bool reservedComebackHome = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void RunComebackHome();
  void PayAwayEarnings(float dt);
  void UpdateWaitingThumbnailIcons();
  void AcceptFriendSave(const FriendInfo& info, const std::string& saveText);
  void OfferUnfollow(const FriendInfo& info);
  void UpdateProfileObjectAndFriendButton();
  void SendSngOpenLog();
  void UpdatePolls(float dt);
  void SendVisitAction(const FriendInfo& info);
  void FinishClearing(Action<> then);
  // Once the note is on the disk.
  void ClearReadDocuments(Action<> then);
  void EndFetch(bool received);
  struct ReadFriendActions;
  void ReceiveFriendActions(ReadFriendActions& read);
  struct ChatBatch;
  void CreditFriendActions(ReadFriendActions& read, const std::string& today,
                           std::map<std::string, ChatBatch>& batches);
  void AddInvitedFriend(const FriendAction& action);

  // One fetch of the own documents at a time, until its clears have ended.
  bool isFetchingFriendAction = false;
  // While a fetch credits its actions, the name board is redrawn once at the end, not for each.
  bool isCreditingFriendActions = false;
  Action<> afterFetch;

  // ---- Receiving friend actions: what the fetch keeps between its steps ----
  void OnFetchedFriendActions(std::optional<FieldTexts> dic, std::optional<FieldTexts> dicOpt,
                              const AuthenticationManager::FriendActionVersions& versions);
  // The versions at which the documents held just what the note in the save holds; 0 when not known, as
  // after a stop, and the clearing then reads the documents again.
  AuthenticationManager::FriendActionVersions noteVersions;
  // The chat lines of one fetch: the cats' reply counts, and the lines in their diaries.
  void WriteChatBatches(std::map<std::string, ChatBatch>& batches);
  // Each step in a frame of its own, in turn, while the manager lives.
  void OneAFrame(std::shared_ptr<std::deque<std::function<void()>>> steps);
  // One credit of many actions of one sender: the same as crediting each, as AddContributionPoint does.
  void AddContributionPoints(const std::string& uid, const std::string& snsId, const std::string& nickname,
                             int points, const std::string& shortDateString);
};

}  // namespace pt
