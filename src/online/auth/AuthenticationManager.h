#pragma once

// The signed-in player, and every document that is read or written in their name. Sign-in is in
// AuthenticationManager.cpp; the cloud save and the gift box are in AuthenticationManagerCloudSave.cpp; the
// social documents in AuthenticationManagerDocuments.cpp (the common reads and writes, friend codes and
// profiles), ...FriendActions.cpp, ...Directory.cpp (boards, follows, cat diaries) and ...Moderation.cpp
// (blocks and reports).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/DocumentLayout.h"
#include "foundation/catalogue/FriendActionType.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "platform/services/Auth.h"
#include "platform/services/Documents.h"
#include "platform/services/GameService.h"

namespace pt {

class PopupManager;
class SaveData;
struct CredentialLines;
struct FriendAction;
struct FriendActionList;
struct FriendActionListOptimized;
struct FriendActionStatic;
struct FriendInfo;
struct RecommandTravelCat;
struct ChatHistory;
struct ChatHistoryData;
struct BanUserInfo;
struct ReportUserInfo;
struct ReportChatInfo;
struct ReportCheckInfo;
class CatData;
class Routine;
struct InstalledDecoData;

// A document's text fields, in the order the document holds them. A missing document gives none.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// The state of one request for a new friend code.
struct GenerateNewSNSIDReq {
  bool waitForNewSNSid = false;
  int64_t newSnsID = -1;
  std::string newSnsIdString;
  int64_t r = 0;

  void StartReq();
  void OnSuccess();
  void OnFailed();
  // Four groups of four digits: the counter's top, its middle four, the random group and its last four.
  static std::string CodeOf(int64_t counter, int64_t random);
};

// One queued heart for a friend's cat, sent with the others in one write.
struct GiveHeartAction {
  std::shared_ptr<pt::FriendAction> friendAction;
  Action<> onSuccess;
  Action<> onFailed;
};
using GiveHeartActions = std::vector<GiveHeartAction>;

class AuthenticationManager : public PersistentSingleton<AuthenticationManager> {
 public:
  NESTED_NAMED_ENUM(LoginResult, AnonymousCanceled = 0, AnonymousFaulted = 1, Success = 8);
  NESTED_NAMED_ENUM(LoadDataResult, NotExist, LoginFailed, LoadSuccess);

  static constexpr const char* USER_KEY = layout::Users;
  static constexpr const char* SAVE_KEY = layout::SaveField;
  static constexpr const char* GIFT_KEY = layout::GiftField;
  static constexpr int reTryInterval = 180;
  static constexpr const char* PlayGameProviderId = GameService::PlayGamesProvider;
  static constexpr const char* GameCenterProviderId = GameService::GameCenterProvider;
  static constexpr char GoogleProviderId[] = "google";
  static constexpr char FacebookProviderId[] = "facebook";
  static constexpr char AppleProviderId[] = "apple";

  // Signing in. Init starts the platform's own road, once; the account screen may take a road again at any
  // time.
  void Init();
  void AnonymousLogin(Action<LoginResult> onResult);
  void AuthenticateFirebaseAndLinkToGooglePlay();
  void AuthenticateFirebaseAndLinkToGameCenter();
  void ProcessServerAuthCode(const std::optional<std::string>& serverAuthCode);
  void LinkToGooglePlay(const std::string& authCode);
  void LinkToGameCenter();
  void RetryLater(float waitTime);
  // These two end the backend's session, but the player stays known here until the game quits.
  void SignOut();
  void UserDelete();

  // Empty while nobody is signed in.
  std::string UserId() const { return user ? user->uid : ""; }
  bool HaveUserId() const;
  bool IsUserIdLinked() const { return HaveUserId(); }
  bool CheckUserIdLinked(bool showError) const;

  bool CheckLinkProvider(std::string_view providerId) const;
  bool IsLinkedToGooglePlay() const { return CheckLinkProvider(PlayGameProviderId); }
  bool IsLinkedToGoogleAccount() const { return CheckLinkProvider(GoogleProviderId); }
  bool IsLinkedToGameCenter() const { return CheckLinkProvider(GameCenterProviderId); }
  bool IsLinkedToAppleAccount() const { return CheckLinkProvider(AppleProviderId); }
  bool IsLinkedToFacebook() const { return CheckLinkProvider(FacebookProviderId); }
  bool IsLinked() const {
    return IsLinkedToGooglePlay() || IsLinkedToGoogleAccount() || IsLinkedToGameCenter() ||
           IsLinkedToFacebook();
  }

  // The cloud save. LoadData leaves its text in loadedData for the save loader, or, when that has already
  // run, compares the two saves itself.
  void LoadData();
  void ServerDataUseChecked() { needToCheckServerDataUse = false; }
  void OnPlayDataLoaded() { loadedData.clear(); }
  // `onLoaded` runs only when there is a text.
  void LoadDataString(Action<const std::string&> onLoaded, bool showNotAuthAlert);
  // For the return from the background: opens a download dialog if the cloud save asks for one.
  void CheckCloudDataChanged();
  // Writes nothing until the player's document has been read once, as it may hold a longer game.
  void SaveData(const std::string& json, Action<> onSuccess = {});
  // Null, with an error logged, for a text that gives no save.
  static std::shared_ptr<pt::SaveData> ParseCloudSave(const std::string& text);

  // The gift box. Without a signed-in player nothing is called back.
  void LoadGiftBox(Action<bool, const std::string&> onLoadGiftResult);
  // Despite its name, this writes the box that is left after a claim.
  void GetGiftData(const std::string& json, Action<bool> onGetGiftResult);

  // Maintenance.
  void UpdateGiftData(const std::string& json, Action<bool> onUpdateGift) {
    GetGiftData(json, std::move(onUpdateGift));
  }
  void UpdateSaveData(const std::string& json);
  void DeleteSaveData();
  void TestSaveDataToServer(const std::string& uid, const std::string& json);

  // The first read of the player's document has answered, or the sign-in has failed for good.
  bool loadDataInitialized = false;
  std::string loadedData;
  // Runs after each cloud save that succeeds.
  Action<> onSaveServerComplete;
  // Tells the screens that show the account that a link, a read or a write has succeeded.
  Action<> onShouldRefresh;

  // Who the player is to other players. They belong to the account, and are cleared when that changes.
  std::string snsId;
  std::string snsNickname;
  std::string snsMessage;
  GenerateNewSNSIDReq generateNewSNSIDReq;

  static constexpr const char* CollectionKey_DecoPreset = layout::DecoPreset;
  static constexpr const char* ChatTimeKey = layout::ChatTimeField;
  static constexpr const char* ReportCheckInfoKey = layout::ReportCheckInfoField;
  static constexpr int MinNickNameLength = 2;
  static constexpr int MaxNickNameLength = 12;
  static constexpr int MaxProfileDescLength = 80;
  static constexpr int SNSIDWithoutDashLength = 16;
  static constexpr int SNSIDWithDashLength = 19;
  static constexpr int MaxRecommandUpdateCount = 100;
  static constexpr int MaxTravelCatUpdateCount = 100;
  static constexpr int ReportCountToBlock = 10;
  static constexpr int ReportCountToWarning = 5;
  static constexpr int MaxChatLength = 40;

  // Whether a uid, friend code or cat key, often taken from another player's record, can name a document:
  // one segment, not empty, without "/", "." or "..", or control characters.
  static bool IsPathSegment(std::string_view key);

  // The common reads and writes of the social documents. A write is refused (false, nothing called back)
  // without a friend code or a signed-in player; a read without a player only fails. A callback that throws
  // is logged, and the failure runs.
  void LoadFromFirestore(const std::string& collectionKey, const std::string& documentKey,
                         Action<const Document&> onLoadSuccess, Action<> onLoadFailed);
  void LoadFromFirestore(const std::string& collectionKey, const std::string& documentKey,
                         const std::string& innerCollectionKey, const std::string& innerDocumentKey,
                         Action<const Document&> onLoadSuccess, Action<> onLoadFailed);
  // `merge` keeps the document's other fields; without it the document becomes the map.
  bool WriteFirestore(const std::string& collectionKey, const std::string& docKey, const FieldTexts& fields,
                      bool merge, Action<> successAction, Action<> failedAction);
  bool WriteFirestore(const std::string& collectionKey, const std::string& docKey,
                      const std::string& innerCollectionKey, const std::string& innerDocumentKey,
                      Documents::Fields fields, bool merge, Action<> successAction, Action<> failedAction);
  bool DeleteFieldFirestore(const std::string& collectionKey, const std::string& docKey,
                            const std::string& fieldName, Action<> successAction, Action<> failedAction);
  bool DeleteFirestore(const std::string& collectionKey, const std::string& docKey,
                       const std::string& innerCollectionKey, const std::string& innerDocumentKey,
                       Action<> successAction, Action<> failedAction);
  // A document's text fields. Throws for a field of another kind.
  static FieldTexts TextsOf(const Document& document);

  // Friend codes and profiles.
  bool HaveSNSId() const;
  static std::string MakeSnsID(std::string_view typed);
  void GetMySNSId(Action<> onFinish);
  bool GenerateNewSNSID(Action<> onFinish);
  void AddSNS_uid();
  void AddSNS_sns_id();
  using OnUserFound = Action<const std::string&, const std::map<std::string, std::string>&>;
  void FindUserBySnsId(const std::string& code, OnUserFound onSuccess, Action<const std::string&> onFailed);
  void FindUserByUId(const std::string& uid, OnUserFound onSuccess, Action<const std::string&> onFailed);
  bool ChangeNickname(const std::string& nickname, bool testMode, Action<> onSuccess, Action<> onFailed);
  bool ChangeMessage(const std::string& message, Action<> onSuccess, Action<> onFailed);
  bool UpdateAttendance();
  void LoadFriendData(const std::string& userId, Action<const std::string&> onSuccess, Action<> onFailed);

  // What friends did for each other, filed under the receiver: in the plain form, the compact form, or both.
  // Compact mode reads the compact document first, then the plain one; the plain read's failure still
  // answers with the compact map alone.
  using OnFriendActionMaps = Action<const FieldTexts*, const FieldTexts*>;
  void GetFriendActionDataUnified(bool useOptimizedFriendAction, const std::string& uid,
                                  OnFriendActionMaps onSuccess, Action<> onFailed);
  // The same, with the version at which each document was read (0 for one that was not there or not read),
  // so that the reader may later clear exactly what it read while nobody has written since.
  struct FriendActionVersions {
    int64_t plain = 0;
    int64_t compact = 0;
  };
  // The reader may take the texts.
  using OnFriendActionDocuments = Action<FieldTexts*, FieldTexts*, const FriendActionVersions&>;
  void GetFriendActionDocuments(bool useOptimizedFriendAction, const std::string& uid,
                                OnFriendActionDocuments onSuccess, Action<> onFailed);
  // The plain document, with `optData` (the compact map, or null) passed through.
  void GetFriendActionData(const std::string& uid, const FieldTexts* optData, OnFriendActionMaps onSuccess,
                           Action<> onFailed);
  void GetFriendActionDataOpt(const std::string& uid, Action<const FieldTexts&> onSuccess, Action<> onFailed);
  // My entry in a receiver's document, or a new list. `setOpetion` says how to write it back: true merges it
  // beside the other senders', false overwrites the document, once it has grown past its cap. A stored entry
  // that does not parse throws.
  std::shared_ptr<FriendActionList> ParseFriendActionList(const FieldTexts& x, bool& setOpetion) const;
  static std::shared_ptr<FriendActionListOptimized> ParseFriendActionListOpt(const FieldTexts& x,
                                                                             const std::string& uid,
                                                                             const std::string& snsId,
                                                                             const std::string& nickname,
                                                                             bool& setOpetion);
  // My whole list into a receiver's document; in compact mode it is folded into a compact list first. False,
  // with nothing called back, without a friend code or a signed-in player.
  bool WriteSNSFriendAction(bool useOptimizedFriendAction, const std::string& friendUid,
                            const FriendActionList& friendActionList, bool setOption, Action<> onSuccess,
                            Action<> onFailed);
  bool WriteSNSFriendActionOpt(const std::string& friendUid,
                               const FriendActionListOptimized& friendActionListOpt, bool setOption,
                               Action<> onSuccess, Action<> onFailed);
  // Whether the backend is out of reach: no network, no server, or a server whose database is away, as the
  // latest answer said. A failure then is told as no network, as the rest of the game tells it, rather
  // than as an error.
  static bool IsOutage();
  // Tells a failed request: "required_connection" for an outage, otherwise the error `otherwise` (a key
  // under "ui.popup.error.", as PopupManager::AlertError takes it).
  static void AlertFailure(std::string_view otherwise);
  // The name of a request's failure, for the log.
  static std::string GetFirestoreExceptionType(const Outcome& outcome);
  void ClearFriendAction(Action<> onSuccess, Action<> onFailed);
  void ClearFriendActionOpt(Action<> onSuccess, Action<> onFailed);
  // Takes out of my document exactly the entries of `read`, each as it was read or its note of it (see
  // FriendActionNote); what their senders have added
  // since stays. A `clearingId`, kept with the note of what was read and used again when the clearing is
  // run again after a stop, makes the backend do it once: an entry that a sender wrote again after the first
  // run, the same as the one read, then stays.
  // Given the version at which `read` was the whole document, and the document still at it, that is the
  // document itself, which goes without being read again.
  void ClearReadFriendActions(bool compact, const FieldTexts& read, Action<> onSuccess, Action<> onFailed,
                              const std::string& clearingId = {}, int64_t readVersion = 0);
  static std::shared_ptr<FriendAction> MakeFriendAction(FriendActionType actionType,
                                                        const std::string& value1, const std::string& value2,
                                                        const std::string& value3, const std::string& value4);
  using OnFriendAction = Action<const std::shared_ptr<FriendAction>&>;
  void AddFriendAction(const std::string& friendUid, FriendActionType actionType,
                       bool useOptimizedFriendAction, const std::string& value1, const std::string& value2,
                       const std::string& value3, const std::string& value4, OnFriendAction onSuccess,
                       OnFriendAction onFailed);
  using OnHearts = Action<const GiveHeartActions&>;
  void AddGiveHeartFriendActions(const std::string& friendUid, bool useOptimizedFriendAction,
                                 const GiveHeartActions& giveHeartList, OnHearts onSuccess,
                                 OnHearts onFailed);
  void RemoveFriendActionChat(const std::string& friendUid, bool useOptimizedFriendAction,
                              const std::shared_ptr<FriendAction>& friendAction, OnFriendAction onSuccess,
                              OnFriendAction onFailed);
  bool WriteSNSFriendActionAllAdmin(const std::string& friendUid, const FieldTexts& fields, bool merge,
                                    Action<> onSuccess, Action<> onFailed);
  void GetFriendActionDataStatic(const std::string& uid,
                                 Action<const std::shared_ptr<FriendActionStatic>&> onSuccess,
                                 Action<> onFailed);
  bool WriteSNSFriendActionStatic(const std::string& friendUid, FriendActionType actionType,
                                  const CatData& catData, int64_t lastUpdateDateTick, Action<> onSuccess,
                                  Action<> onFailed);
  void TestAddFriendAction(const std::string& receiverUid, const std::string& senderUid,
                           const std::string& senderSnsId, const std::string& nickName,
                           FriendActionType actionType, const std::string& value1, const std::string& value2,
                           const std::string& value3, const std::string& value4);
  void TestClearFriendAction(const std::string& uid, Action<> onSuccess);
  // Merges a list under that friend code, as the developer tools forge it; nothing is called back.
  bool TestWriteSNSFriendAction(const std::string& documentUIid, const std::string& friendSnsId,
                                const FriendActionList& friendActions);
  // The same, under the friend code of the list's first action; an empty list writes nothing.
  bool TestAddFriendActionArray(const std::string& documentUid, const FriendActionList& list);

  // Boards of recommended friends and travelling cats.
  static std::string GetRecommandKey(int callCount);
  void GetRecommandFriend(int callCount, Action<const std::vector<FriendInfo>*> onSuccess, Action<> onFailed);
  void UpdateRecommandFriend(bool forceToUpdate);
  void GetTravelCat(Action<const std::vector<RecommandTravelCat>*> onSuccess, Action<> onFailed);
  void StartTravelCat(const std::string& uid, const std::string& snsId);
  bool pendingUpdateRecommandFriend = false;

  // Follows.
  void GetFriendList(const std::string& collectionKey, const std::string& uid,
                     Action<const std::vector<FriendInfo>&> onSuccess, Action<> onFailed);
  void GetFollowList(Action<const std::vector<FriendInfo>&> onSuccess, Action<> onFailed);
  void GetFollowerList(Action<const std::vector<FriendInfo>&> onSuccess, Action<> onFailed);
  void GetBannedUserList(Action<const std::vector<FriendInfo>&> onSuccess, Action<> onFailed);
  void GetFollowCount(const std::string& uid, Action<int> onResult);
  void GetFollowerCount(const std::string& uid, Action<int> onResult);
  void AddFollow(const FriendInfo& targetFi, Action<> onSuccess, Action<> onFailed);
  void TestAddFollow(const FriendInfo& followFi, const FriendInfo& targetFi, Action<> onSuccess,
                     Action<> onFailed);
  void UnFollow(const std::string& removeUid, Action<> onSuccess, Action<> onFailed);
  void RemoveFollowFollower(const std::string& collectionKey, const std::string& ownerUserId,
                            const std::string& removeUid, Action<> onSuccess, Action<> onFailed);
  void UpdateMyInfoToFriend(bool followKey, const FriendInfo& targetFi, Action<> onSuccess,
                            Action<> onFailed);

  // A cat's diary.
  void UpdateChatHistory(const std::map<std::string, ChatHistory>& chatHistoryDic, Action<> onSuccess,
                         Action<> onFailed);
  // One batch of lines on a cat, already written as the text of its record.
  void UpdateChatHistoryText(const std::string& catKey, int64_t chatTime, std::string batchText,
                             Action<> onSuccess, Action<> onFailed);
  void GetChatHistory(const std::string& uid, const std::string& catKey, int64_t maxTimeTick, int limit,
                      Action<const std::vector<ChatHistory>&, int64_t> onSuccess, Action<> onFailed);
  void RemoveChatHistory(const std::string& uid, const std::string& catKey, const ChatHistoryData& chatData,
                         Action<> onSuccess, Action<> onFailed);

  // Blocks and reports.
  void AddBanUser(const BanUserInfo& banUserInfo, Action<> onSuccess, Action<> onFailed);
  void RemoveBannedUser(const std::string& uid, Action<> onComplete);
  void RemoveAllBannedUser();
  void PrintBannedUser();
  void CheckBanUser(const std::string& uid, Action<bool> onBanResult);
  void AddReportUser(const std::string& reportUserUid, const ReportUserInfo& myUserInfo,
                     Action<bool> onSuccess, Action<> onFailed);
  void AddReportChat(const std::string& reportUserUid, const ReportChatInfo& myChatInfo,
                     Action<bool> onSuccess, Action<> onFailed);
  void GetReportUserInfo(Action<const ReportCheckInfo*> onSuccess, Action<> onFailed);
  void GetReportChat(Action<const ReportCheckInfo*> onSuccess, Action<> onFailed);
  void ChatBan(const FriendInfo& info);
  bool RemoveChatBan(const std::string& uid);

  // Decoration presets: the island's layout, kept in numbered slots of the player's preset document. A write
  // ends in its message and then `onDecoPresetSaveFinish`, success or not; `onWritten` runs before them only
  // when the layout was stored.
  void WriteDecoPreset(int slotNum, const std::string& presetName, Action<> onDecoPresetSaveFinish,
                       bool isRemove, Action<> onWritten = {});
  void DeleteDecoPreset(int slotNum);
  // The island changes only once the slot has been read and holds a layout.
  void LoadDecoPreset(int slotNum);
  void RefreshDecoPresetPopup();
  int decoSlotNum = -1;

 protected:
  void OnUpdate() override;

 private:
  void SignInOnThisPlatform();
  void AuthenticateThen(Action<> onAuthenticated);
  void OnAnnoymousLogin(LoginResult result);
  void SignInWithCredential(const Credential& credential, const CredentialLines& lines);
  void OnCredentialResult(const Answer<BackendUser>& answer, const CredentialLines& lines);
  void SetUser(const BackendUser& signedIn);
  void RetryIfSignedOut();

  BackendPath UserDocument() const { return {USER_KEY, UserId()}; }
  bool RequireUser(std::string_view errorPrefix) const;
  void OnLoadFromFirebase(LoadDataResult result, const std::string& saveText = {});
  void CheckLateConflict();
  void OpenDueDialog();
  void OnSaved(const Outcome& outcome, const Action<>& onSuccess);

  // Social documents.
  bool MayWrite(std::string_view errorLine) const;
  // The common read, whose failure hears whether the read was cancelled rather than faulted.
  void ReadSocialDocument(BackendPath path, Action<const Document&> onLoadSuccess, Action<bool> onLoadFailed);
  FriendInfo MyInfo() const;
  void AddReport(const char* collection, const std::string& reportUserUid, const std::string& reporterUid,
                 const std::string& recordJson, Action<bool> onSuccess, Action<> onFailed);
  void GetReportStatus(bool chat, Action<const ReportCheckInfo*> onSuccess, Action<> onFailed);
  // Appends to my entry in a receiver's documents: one read-edit-write at a time per receiver.
  void AppendFriendActions(const std::string& friendUid, bool useOptimizedFriendAction,
                           const std::vector<std::shared_ptr<FriendAction>>& actions, Action<> onSuccess,
                           Action<> onFailed);
  void RunNextAppend(const std::string& friendUid);
  // The queries behind a cat's diary: the batches newer than a time, and the one that holds a line.
  void LoadChatFromFirestore(const std::string& uid, const std::string& catKey, int64_t maxTimeTick,
                             int limit, Action<const std::vector<ChatHistory>&, int64_t> onSuccess,
                             Action<> onFailed);
  void RemoveChatFromFirestore(const std::string& uid, const std::string& catKey,
                               const ChatHistoryData& chatData, Action<> onSuccess, Action<> onFailed);
  void ReadFriendActionDocument(const char* collection, const std::string& uid,
                                Action<FieldTexts&, int64_t> onRead, Action<> onFailed);

  using SavedDecos = std::vector<std::shared_ptr<InstalledDecoData>>;
  void OnDecoWriteSuccess();
  void OnDecoWriteFail();
  void OnDecoLoadSuccess(const Document& snapshot);
  void OnDecoLoadFail();
  // The slot's placed decorations, or none after the slot's own message.
  std::optional<SavedDecos> GetSavedDecos(const Document& snapshot);
  Routine LoadDecoPresetCoroutine(SavedDecos savedDecos);
  void UninstallAllDecoToInven();
  void InstallSavedDecos(const SavedDecos& savedDecos);
  Action<> onDecoPresetSaveFinish;
  Action<> onDecoPresetWritten;
  std::map<std::string, std::vector<Action<>>> appendQueues;

  std::optional<BackendUser> user;
  bool initialized = false;
  float retryWaitTime = 0;
  bool isReadingDocument = false;
  bool hasReadDocument = false;
  bool needToCheckServerDataUse = true;
  // Opens a dialog about the cloud save. It waits until the player is on their own island, where it can be
  // answered.
  Action<PopupManager&> dueDialog;
};

}  // namespace pt
