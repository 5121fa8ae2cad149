/*
 * Keeps the signed-in user and the session token in memory and in a file, and sends account
 * requests through Backend. Signing in and linking share AskForUser, which replaces and stores the
 * session from the backend's answer. Signing out and deleting the user end in ForgetSession, which
 * clears both copies.
 */
#include "platform/services/Auth.h"

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Record.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt::Auth {

namespace {

using backend::Operation;

// Kept in a file that only its owner can read, apart from the preferences, which players send with bug
// reports.
struct Session {
  Session() {
    try {
      // Without a file there is no user and the token is empty. The warning gives no details, as
      // the text holds the token.
      if (const auto text = Files::ReadText(file)) Take(Json::Parse(*text));
    } catch (const std::exception&) {
      Log::Warning("The remembered session cannot be read");
    }
  }

  void Take(const Json& grant) {
    user = FromJson<BackendUser>(grant["account"]);
    ReadJson(grant["token"], token);
  }

  // If the file cannot be written, the session still serves for this run.
  void Store() const {
    // Needs a user, so call it only after Take.
    const Json grant = Json::Members{{"token", token}, {"account", Json::Parse(ToJsonText(*user))}};
    static_cast<void>(Files::WriteText(file, grant.Dump(), Files::Access::OwnerOnly));
  }

  const std::filesystem::path file = DataFolder::Path("session.json");
  std::optional<BackendUser> user;
  std::string token;
};

ProcessState<Session> session;

void AskForUser(Operation operation, Json body, OnAnswer<BackendUser> onAnswer) {
  const auto remember = [](const Json& grant) {
    session->Take(grant);
    session->Store();
    return *session->user;
  };
  Backend::Ask<BackendUser>({operation, {}, std::move(body)}, remember, std::move(onAnswer));
}

Json BodyOf(const Credential& credential) {
  return Json::Members{{"provider", credential.provider}, {"proof", credential.proof}};
}

}  // namespace

const std::optional<BackendUser>& CurrentUser() { return session->user; }
const std::string& SessionToken() { return session->token; }

void SignInAnonymously(OnAnswer<BackendUser> onAnswer) {
  AskForUser(Operation::SignInAnonymously, {}, std::move(onAnswer));
}

void SignInWithCredential(const Credential& credential, OnAnswer<BackendUser> onAnswer) {
  AskForUser(Operation::SignInWithCredential, BodyOf(credential), std::move(onAnswer));
}

void LinkCredential(const Credential& credential, OnAnswer<BackendUser> onAnswer) {
  AskForUser(Operation::LinkCredential, BodyOf(credential), std::move(onAnswer));
}

void SignOut() {
  // The local session ends at once, without waiting for the backend's answer.
  Backend::Command({Operation::SignOut}, {});
  ForgetSession(SessionToken());
}

void DeleteUser(OnOutcome onDone) {
  Backend::Command({Operation::DeleteAccount},
                   Unowned{[token = SessionToken(), onDone](const Outcome& outcome) {
                     if (outcome.ok()) ForgetSession(token);
                     onDone(outcome);
                   }});
}

void ForgetSession(const std::string& token) {
  if (token != session->token) return;
  session->user.reset();
  // The argument may be this very string, as it is from SignOut, so do not read it after this
  // line.
  session->token.clear();
  Files::Delete(session->file);
}

}  // namespace pt::Auth
