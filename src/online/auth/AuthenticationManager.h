#pragma once

// The signed-in player, and every document that is read or written in their name. Sign-in is in
// AuthenticationManager.cpp; the cloud save and the gift box are in AuthenticationManagerCloudSave.cpp.

#include <memory>
#include <optional>
#include <string>

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/services/Auth.h"
#include "platform/services/GameService.h"

namespace pt {

class PopupManager;
class SaveData;
struct CredentialLines;
struct Document;

class AuthenticationManager : public PersistentSingleton<AuthenticationManager> {
 public:
  NESTED_NAMED_ENUM(LoginResult, AnonymousCanceled = 0, AnonymousFaulted = 1, Success = 8);
  NESTED_NAMED_ENUM(LoadDataResult, NotExist, LoginFailed, LoadSuccess);

  static constexpr char USER_KEY[] = "users";
  static constexpr char SAVE_KEY[] = "save_data";
  static constexpr char GIFT_KEY[] = "gift_data";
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
