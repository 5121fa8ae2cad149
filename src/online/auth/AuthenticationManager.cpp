/*
 * Signs the player in and keeps the resulting account in user. The platform picks the route: an
 * anonymous login in the editor, or on phones a game service authentication whose proof is then
 * turned into a backend credential. On the routes that Init starts, SetUser comes before LoadData,
 * so that what belonged to a former account is dropped before the new one's document is read. When
 * a game service route fails with nobody signed in, a countdown in OnUpdate can start the
 * platform's route again.
 */
#include "online/auth/AuthenticationManager.h"

#include <algorithm>

#include "online/game_services/GameServiceManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(AuthenticationManager);

// What the log says about a sign-in with a game service's credential.
struct CredentialLines {
  // Takes the display name as {0} and the uid as {1}. Unlike this one, faulted is a prefix to
  // which the answer's own text is added.
  const char* signedIn;
  const char* canceled;
  const char* faulted;
};

namespace {

constexpr float AccountInUseToastSeconds = 2;
constexpr CredentialLines GooglePlayLines{"GooglePlay User signed in successfully: {0} ({1})",
                                          "GooglePlay SignInWithCredentialAsync was canceled.",
                                          "GooglePlay  SignInWithCredentialAsync encountered an error: "};
constexpr CredentialLines GameCenterLines{"GameCenter User signed in successfully: {0} ({1})",
                                          "GameCenter SignInWithCredentialAsync was canceled.",
                                          "GameCenter  SignInWithCredentialAsync encountered an error: "};

// Only while developing: a sign-in that went well is no news, and the account's id stays out of the log.
void LogSignedIn(const char* line, const BackendUser& user) {
  if (Runtime::IsDebugBuild()) Log::Info(Format(line, user.displayName, user.uid));
}

}  // namespace

void AuthenticationManager::Init() {
  if (Device::Platform() == DevicePlatform::IPhone) Log::Info("firebase init : InitWhitoutCheckDependencies");
  // std::exchange sets the flag and returns its old value, so a second Init starts nothing. The
  // flag stays set even if the sign-in fails; later attempts come from OnUpdate or the account
  // screen.
  if (!std::exchange(initialized, true)) SignInOnThisPlatform();
}

void AuthenticationManager::SignInOnThisPlatform() {
  switch (Device::Platform()) {
    case DevicePlatform::Editor: return AnonymousLogin({this, &AuthenticationManager::OnAnnoymousLogin});
    case DevicePlatform::Android: return AuthenticateFirebaseAndLinkToGooglePlay();
    case DevicePlatform::IPhone: return AuthenticateFirebaseAndLinkToGameCenter();
    case DevicePlatform::Other: return;
  }
}

void AuthenticationManager::AnonymousLogin(Action<LoginResult> onResult) {
  // An existing backend session is used again. onResult then runs before this method returns, so
  // callers must be ready for an immediate answer.
  if (Auth::CurrentUser()) {
    SetUser(*Auth::CurrentUser());
    return onResult(LoginResult::Success);
  }
  Auth::SignInAnonymously({this, [this, onResult](const Answer<BackendUser>& answer) {
                             if (answer.cancelled()) {
                               onResult(LoginResult::AnonymousCanceled);
                               Log::Error("SignInAnonymouslyAsync was canceled.");
                             } else if (answer.faulted()) {
                               onResult(LoginResult::AnonymousFaulted);
                               Log::Error("SignInAnonymouslyAsync encountered an error: " +
                                          answer.ToString());
                             } else {
                               // Must come before the log line and the callback, as both use
                               // *user: OnAnnoymousLogin reads it on success.
                               SetUser(answer.value);
                               LogSignedIn("User signed in successfully: {0} ({1})", *user);
                               onResult(LoginResult::Success);
                             }
                           }});
}

void AuthenticationManager::OnAnnoymousLogin(LoginResult result) {
  if (result != LoginResult::Success) {
    // The failure is passed on to the loading side as LoginFailed; no retry is timed from here.
    OnLoadFromFirebase(LoadDataResult::LoginFailed);
    return Log::Info("User sign in failed");
  }
  LogSignedIn("User signed in successfully: {0} ({1})", *user);
  LoadData();
}

// The step that both game service routes share. onAuthenticated runs only once the service has
// accepted the player; a refusal leads to a retry only while nobody is signed in.
void AuthenticationManager::AuthenticateThen(Action<> onAuthenticated) {
  GameServiceManager::Instance()->AuthenticateByFirebase(
      {this, [this, onAuthenticated](bool success, const std::string&) {
         success ? onAuthenticated() : RetryIfSignedOut();
       }});
}

void AuthenticationManager::AuthenticateFirebaseAndLinkToGooglePlay() {
  AuthenticateThen({this, [this] {
                      GameService::RequestProof(PlayGameProviderId,
                                                {this, &AuthenticationManager::ProcessServerAuthCode});
                    }});
}

// The code is a secret, so it never reaches the log.
void AuthenticationManager::ProcessServerAuthCode(const std::optional<std::string>& serverAuthCode) {
  // Without a code the attempt ends here, and the current user stays as it was.
  if (serverAuthCode) LinkToGooglePlay(*serverAuthCode);
}

void AuthenticationManager::LinkToGooglePlay(const std::string& authCode) {
  SignInWithCredential({PlayGameProviderId, authCode}, GooglePlayLines);
}

void AuthenticationManager::AuthenticateFirebaseAndLinkToGameCenter() {
  Log::Info("firebase init : AuthenticateFirebaseAndLinkToGameCenter");
  AuthenticateThen({this, &AuthenticationManager::LinkToGameCenter});
}

void AuthenticationManager::LinkToGameCenter() {
  GameService::RequestProof(GameCenterProviderId, {this, [this](const std::optional<std::string>& proof) {
                                                     if (proof)
                                                       SignInWithCredential({GameCenterProviderId, *proof},
                                                                            GameCenterLines);
                                                   }});
}

void AuthenticationManager::SignInWithCredential(const Credential& credential, const CredentialLines& lines) {
  // lines is captured by reference and used when the answer arrives, so it must outlive the
  // request. GooglePlayLines and GameCenterLines do, as they have static storage; a temporary
  // would not.
  Auth::SignInWithCredential(credential, {this, [this, &lines](const Answer<BackendUser>& answer) {
                                            OnCredentialResult(answer, lines);
                                          }});
}

void AuthenticationManager::OnCredentialResult(const Answer<BackendUser>& answer,
                                               const CredentialLines& lines) {
  if (answer.ok()) {
    // Goes first because UserDocument builds its path from UserId(), and because it resets the
    // read flags that LoadData's work relies on.
    SetUser(answer.value);
    LogSignedIn(lines.signedIn, *user);
    LoadData();
    return onShouldRefresh();
  }

  // The plus binds tighter than the conditional, so the answer's text is added to the faulted line
  // alone.
  Log::Error(answer.cancelled() ? lines.canceled : lines.faulted + answer.ToString());
  switch (answer.status) {
    // The credential belongs to another account, so the player is told and no retry is timed. The
    // message is skipped when there is no popup manager to show it.
    case BackendStatus::AccountExistsWithDifferentCredentials:
    case BackendStatus::CredentialAlreadyInUse:
      if (const auto popups = PopupManager::Find()) {
        popups->OpenMessagePopup(Locale::Get("ui.popup.auth.idalreadyused"), AccountInUseToastSeconds,
                                 Alignment::Center);
      }
      return;
    // An existing link counts as done: the screens are refreshed, but user is not replaced and the
    // save is not loaded again.
    case BackendStatus::ProviderAlreadyLinked: return onShouldRefresh();
    default: return RetryIfSignedOut();
  }
}

void AuthenticationManager::SetUser(const BackendUser& signedIn) {
  // Compared before user is replaced, while UserId() still gives the former uid, or an empty text
  // at the first sign-in. Signing in again to the same account therefore keeps the profile and the
  // read flags.
  if (signedIn.uid != UserId()) {
    // Nothing that was learnt about the last account holds for this one, least of all that its cloud save may
    // be overwritten.
    snsId = snsNickname = snsMessage = "";
    isReadingDocument = hasReadDocument = false;
    needToCheckServerDataUse = true;
  }
  // Replaced even when the uid is the same, because the provider list, which CheckLinkProvider
  // reads, may have grown through a link.
  user = signedIn;
}

void AuthenticationManager::RetryIfSignedOut() {
  // A player who is already signed in stays so after a failed link, and no timed retry follows.
  if (!user) RetryLater(reTryInterval);
}

void AuthenticationManager::RetryLater(float waitTime) {
  // There is one countdown, so another call restarts the wait rather than adding a second.
  // OnUpdate ignores a value of zero or less.
  retryWaitTime = waitTime;
  Log::Info(Format("Firebase login RetryLater {0}", waitTime));
}

void AuthenticationManager::OnUpdate() {
  // Zero or less means that no retry is pending, so each wait ends once. With 0.01 left and a
  // frame of 0.016 the value falls to -0.006, the inner branch runs, and later frames skip this
  // block until RetryLater sets a new wait.
  if (retryWaitTime > 0) {
    retryWaitTime -= Time::UnscaledDelta();
    if (retryWaitTime <= 0) {
      if (!Device::IsNetworkReachable()) {
        // Still offline: wait another full interval instead of trying at each frame.
        RetryLater(reTryInterval);
      } else if (GameService::IsSupported()) {
        // Calls the route directly, since Init would do nothing once its flag is set.
        SignInOnThisPlatform();
      }
    }
  }
  OpenDueDialog();
}

void AuthenticationManager::SignOut() {
  if (Auth::CurrentUser()) Auth::SignOut();
}

void AuthenticationManager::UserDelete() {
  if (Auth::CurrentUser()) Auth::DeleteUser();
}

// A uid of nothing but white space counts as no id.
bool AuthenticationManager::HaveUserId() const { return !Strings::IsBlank(UserId()); }

bool AuthenticationManager::CheckUserIdLinked(bool showError) const {
  // showError affects only the alert; the result is the same with or without it.
  if (!HaveUserId() && showError) PopupManager::Instance()->AlertError("authnotlinked", {}, "error.title");
  return HaveUserId();
}

bool AuthenticationManager::CheckLinkProvider(std::string_view providerId) const {
  // Compares without regard to case with the providers stored at the last successful sign-in; with
  // no user the answer is false.
  return user && std::ranges::any_of(user->providers, [providerId](const std::string& provider) {
           return Strings::EqualsIgnoreCase(provider, providerId);
         });
}

}  // namespace pt
