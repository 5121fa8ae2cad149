// The backend test scene: sign-in anonymously or with a typed custom token, sign-out and deletion, the
// current user and its providers, and a document of the signed-in user, each reported on the screen and in
// the log. Without a user the tests that need one say so and stop.

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Auth.h"
#include "platform/services/Documents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace pt {
namespace {

constexpr char NoUser[] = "There is no signed-in user.";
constexpr char CustomTokenProvider[] = "custom_token";

class AuthTest : public Component {
 protected:
  void OnCreate() override {
    const std::pair<const char*, void (AuthTest::*)()> buttons[] = {
        {"anonymousButton", &AuthTest::SignInAnonymously}, {"signOutButton", &AuthTest::SignOut},
        {"deleteButton", &AuthTest::DeleteUser},           {"currentUserButton", &AuthTest::CurrentUser},
        {"providersButton", &AuthTest::Providers},         {"documentButton", &AuthTest::DocumentTest},
        {"tokenButton", &AuthTest::SignInWithToken}};
    for (const auto& [name, operation] : buttons) Bind<Button>(name)->onClick.Add(this, operation);
    // The sign-ins that the game does not offer.
    for (const char* name : {"googleButton", "anonymousToGoogleButton", "anonymousToEmailButton"})
      Bind<Button>(name)->onClick.Add(this, [] {});
    annoyTokenField->onChanged.Add(this, [this](const std::string& text) { annoyToken = text; });
  }

 private:
  void Say(const std::string& text) {
    Log::Info(text);
    outputString->SetText(text);
  }

  void SignInAnonymously() {
    Auth::SignInAnonymously(
        {this, [this](const Answer<BackendUser>& answer) {
           if (answer.cancelled()) return Say("The anonymous sign-in was cancelled.");
           if (!answer.ok()) return Say("The anonymous sign-in failed: " + answer.ToString());
           Say(Format("User signed in successfully: {0} ({1})", answer.value.displayName, answer.value.uid));
         }});
  }

  // The typed token as a custom token; the same texts as the anonymous sign-in, and the user is not kept.
  void SignInWithToken() {
    Auth::SignInWithCredential(
        {CustomTokenProvider, annoyToken},
        {this, [this](const Answer<BackendUser>& answer) {
           if (answer.cancelled()) return Say("The anonymous sign-in was cancelled.");
           if (!answer.ok()) return Say("The anonymous sign-in failed: " + answer.ToString());
           Say(Format("User signed in successfully: {0} ({1})", answer.value.displayName, answer.value.uid));
         }});
  }

  void SignOut() {
    if (!Auth::CurrentUser()) return;
    Auth::SignOut();
    Say("Signed out");
  }

  // "Deleted" only when the deletion went through; otherwise what went wrong.
  void DeleteUser() {
    if (!Auth::CurrentUser()) return;
    Auth::DeleteUser({this, [this](const Outcome& outcome) {
                        Say(outcome.ok() ? std::string("Deleted")
                                         : "The deletion failed: " + outcome.ToString());
                      }});
  }

  void CurrentUser() {
    const auto& user = Auth::CurrentUser();
    if (!user) return Say(NoUser);
    Say(user->displayName + " " + user->uid);
  }

  void Providers() {
    const auto& user = Auth::CurrentUser();
    if (!user) return Say(NoUser);
    std::string text = outputString->text();
    for (const std::string& provider : user->providers) text += "\n" + provider;
    if (user->providers.empty()) text += "\nno providers: an anonymous user";
    Say(text);
  }

  // Reads the user's document, then merges a small record into it.
  void DocumentTest() {
    const auto& user = Auth::CurrentUser();
    if (!user) return Say(NoUser);
    const std::string uid = user->uid;
    Documents::Get({"users", uid},
                   {this, [this, uid](const Answer<Document>& answer) {
                      if (!answer.ok()) return Say("The document could not be read: " + answer.ToString());
                      Log::Info("fields: " + answer.value.fields.Dump());
                      const std::string record =
                          R"({"Name":"Heheheab","Color":{"r":1,"g":0,"b":0,"a":1},"Resource":3346})";
                      Documents::Merge({"users", uid}, {{"userInfo", record}},
                                       {this, [this, uid](const Outcome& outcome) {
                                          Say(outcome.ok() ? "The record is merged into users/" + uid
                                                           : "The merge failed: " + outcome.ToString());
                                        }});
                    }});
  }

  std::string annoyToken;
  Bound<Text> outputString{this, "outputString"};
  Bound<TextInput> annoyTokenField{this, "annoyTokenField"};
};

REGISTER_COMPONENT(AuthTest);

}  // namespace
}  // namespace pt
