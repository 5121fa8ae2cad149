// The second sign-in scene: the anonymous sign-in, and the backend sign-in through the phone's game
// service, as Play Games and as Game Center would give it, with what went wrong spelt out when it fails. Its
// other buttons stand for sign-ins that the game does not offer and do nothing.

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Auth.h"
#include "platform/services/GameService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {
namespace {

// The backend's codes for the failures that linking accounts can meet.
constexpr int AccountExistsCode = 6;
constexpr int CredentialInUseCode = 10;
constexpr int ProviderLinkedCode = 15;

// Each operation writes its progress into one of two strings, and Show copies both to the screen.
// The anonymous sign-in, sign-out, deletion and provider list use the first string; the backend
// sign-in through the game service reports its result in the second. The answers come through
// callbacks, so an operation has usually returned before its result is written.
class AuthSampleTest : public Component {
 public:
  // Appends what the failure was to the second text, and gives the backend's code for a linking failure, or
  // 0.
  int ErrorDiagnosis(const Outcome* failure) {
    // The one call in this class passes the address of an answer, so this branch serves other
    // callers.
    if (!failure) {
      outputString2 += "\n null";
      return 0;
    }
    // These lines are appended, so the caller has to set the opening text first. The status name
    // follows "ttt" here, and the caller adds it once more at the very end.
    outputString2 += "\n authException : " + failure->message;
    outputString2 += "\n innerException Count : 1";
    outputString2 += "\n zzz : " + failure->ToString();
    outputString2 += "\n ttt : " + EnumName(failure->status);
    // Only the three linking failures have a code. CredentialAlreadyInUse gives 10, for example,
    // while a status outside the three gives 0, which callers can read as "not a linking failure".
    switch (failure->status) {
      case BackendStatus::AccountExistsWithDifferentCredentials: return AccountExistsCode;
      case BackendStatus::CredentialAlreadyInUse: return CredentialInUseCode;
      case BackendStatus::ProviderAlreadyLinked: return ProviderLinkedCode;
      default: return 0;
    }
  }

  // Kept between operations: some of them replace the text, while the provider list adds to what
  // is already there.
  std::string outputString;
  std::string outputString2;

 protected:
  void OnCreate() override {
    const std::pair<const char*, void (AuthSampleTest::*)()> buttons[] = {
        {"anonymousButton", &AuthSampleTest::SignInAnonymously},
        {"signOutButton", &AuthSampleTest::SignOut},
        {"deleteButton", &AuthSampleTest::DeleteUser},
        {"providersButton", &AuthSampleTest::Providers},
        {"gameCenterButton", &AuthSampleTest::GameCenterLink},
        {"googlePlayButton", &AuthSampleTest::GooglePlayLink}};
    // Each name is looked up as a button, and the member function beside it becomes its click
    // handler. A new operation needs only a row in the table above.
    for (const auto& [name, operation] : buttons) Bind<Button>(name)->onClick.Add(this, operation);
    // The sign-ins that the game does not offer.
    for (const char* name : {"googleButton", "facebookButton", "linkToFacebookButton",
                             "anonymousToGoogleButton", "linkToGoogleButton", "anonymousToEmailButton"})
      Bind<Button>(name)->onClick.Add(this, [] {});
  }

 private:
  void Show() {
    // Both labels are written whichever string changed. The other one keeps its last message, so
    // the failure of an earlier Google Play sign-in stays on the screen beside the result of a
    // later anonymous one.
    outputText->SetText(outputString);
    outputText2->SetText(outputString2);
  }

  void SignInAnonymously() {
    Auth::SignInAnonymously({this, [this](const Answer<BackendUser>& answer) {
                               // Cancellation is tested before failure, so that it gets its own
                               // wording.
                               if (answer.cancelled()) {
                                 outputString = "The anonymous sign-in was cancelled.";
                                 Log::Error(outputString);
                               } else if (!answer.ok()) {
                                 outputString = "The anonymous sign-in failed: " + answer.ToString();
                                 Log::Error(outputString);
                               } else {
                                 // The user is reported but not remembered, so Providers does not
                                 // list an anonymous sign-in.
                                 outputString = Format("User signed in successfully: {0} ({1})",
                                                       answer.value.displayName, answer.value.uid);
                                 Log::Info(outputString);
                               }
                               Show();
                             }});
  }

  void SignOut() {
    // With nobody signed in the button does nothing, and the screen keeps its last text.
    if (!Auth::CurrentUser()) return;
    Auth::SignOut();
    // The remembered copy is dropped along with the session; otherwise Providers would go on
    // listing an account that has been signed out.
    user.reset();
    outputString = "Signed out";
    Show();
  }

  // "Deleted" only when the deletion went through; otherwise what went wrong.
  void DeleteUser() {
    if (!Auth::CurrentUser()) return;
    Auth::DeleteUser({this, [this](const Outcome& outcome) {
                        outputString =
                            outcome.ok() ? "Deleted" : "The deletion failed: " + outcome.ToString();
                        // Forgotten only after the backend confirms. When the deletion fails the
                        // account is still there, and Providers can still list it.
                        if (outcome.ok()) user.reset();
                        Show();
                      }});
  }

  // The providers of the user that a game-service sign-in remembered.
  void Providers() {
    if (!user) {
      Log::Info("user : none, providers : none");
      outputString += "\nno user is remembered: sign in through the game service first";
      return Show();
    }
    // Appended to the text already there, so a second press lists the same providers again. A user
    // without providers adds no line.
    for (const std::string& provider : user->providers) outputString += "\n" + provider;
    Show();
  }

  // The first of three steps, each started from the callback of the one before: the platform's
  // sign-in, the proof of the account, then the backend sign-in. A failure in any of them ends the
  // chain with its own message.
  void GooglePlayLink() {
    outputString2 = "The backend sign-in with Google Play has started.";
    outputString2 += "\nTrying the platform's sign-in.";
    Log::Info(outputString2);
    Show();
    GameService::SignIn({this, [this](bool succeeded, const std::string& error) {
                           // This line is for the log. The chain replaces it before its next Show,
                           // so it reaches the screen only if another button redraws in between.
                           outputString2 = Format("Authenticate result: {0}, error: {1}",
                                                  succeeded ? "True" : "False", error);
                           Log::Info(outputString2);
                           if (!succeeded) {
                             outputString2 = "The sign-in failed: " + error;
                             return Show();
                           }
                           SignInThrough(GameService::PlayGamesProvider, "GooglePlay");
                         }});
  }

  void GameCenterLink() {
    // The start and a platform failure are written to the first text here, whereas the Google Play
    // operation uses the second. Whatever SignInThrough reports goes to the second text for both.
    outputString = "The backend sign-in with Game Center has started.";
    Log::Info(outputString);
    Show();
    GameService::SignIn({this, [this](bool succeeded, const std::string& error) {
                           if (!succeeded) {
                             outputString = "fail : " + error;
                             return Show();
                           }
                           outputString2 = "1111";
                           outputString2 = "2222";
                           SignInThrough(GameService::GameCenterProvider, "GameCenter");
                         }});
  }

  // The proof of the game service's account, turned into a backend sign-in. The proof itself is a secret
  // and is never shown.
  void SignInThrough(const char* provider, const std::string& label) {
    // The provider is held as a bare pointer until the proof arrives, so callers must pass text
    // that outlives the request, such as a constant. The label is copied into both callbacks and
    // has no such limit.
    GameService::RequestProof(
        provider, {this, [this, provider, label](const std::optional<std::string>& proof) {
                     if (!proof) {
                       outputString2 = "The game service gave no proof of the account.";
                       return Show();
                     }
                     Log::Info("A proof of the account was received.");
                     Auth::SignInWithCredential(
                         {provider, *proof}, {this, [this, label](const Answer<BackendUser>& answer) {
                                                if (answer.cancelled()) {
                                                  outputString2 = "The sign-in was cancelled.";
                                                  Log::Error(outputString2);
                                                } else if (!answer.ok()) {
                                                  outputString2 = "The sign-in failed: " + answer.ToString();
                                                  Log::Error(outputString2);
                                                  // The failure text must be in place before this
                                                  // call, which adds its details below it. The code
                                                  // returned matters only for the check that follows:
                                                  // ProviderAlreadyLinked gives 15 and so adds one
                                                  // more line to the log, and the other failures add
                                                  // none.
                                                  const int code = ErrorDiagnosis(&answer);
                                                  outputString2 += "\n" + EnumName(answer.status);
                                                  if (code == ProviderLinkedCode)
                                                    Log::Info("the account screen will refresh when shown");
                                                } else {
                                                  // The only place where the user is remembered, and
                                                  // what Providers reads later.
                                                  user = answer.value;
                                                  outputString2 = Format(
                                                      "{0} User signed in successfully: {1} ({2})", label,
                                                      answer.value.displayName, answer.value.uid);
                                                  Log::Info(outputString2);
                                                }
                                                Show();
                                              }});
                   }});
  }

  // This scene's own copy of the last game-service user. Auth::CurrentUser is asked separately
  // whether anybody is signed in, so the two can differ: after an anonymous sign-in alone, this
  // one is empty.
  std::optional<BackendUser> user;
  Bound<Text> outputText{this, "outputString"};
  Bound<Text> outputText2{this, "outputString2"};
};

REGISTER_COMPONENT(AuthSampleTest);

}  // namespace
}  // namespace pt
