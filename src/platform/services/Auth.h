#pragma once

// Signing in to the backend. The device remembers its session, so the user of the last run is still the
// current one.

#include <optional>
#include <string>

#include "platform/services/Backend.h"

namespace pt {

using BackendUser = backend::Account;

// What a game service hands out to prove who its player is. A secret: never log it.
struct Credential {
  std::string provider;
  std::string proof;
};

namespace Auth {

const std::optional<BackendUser>& CurrentUser();

void SignInAnonymously(OnAnswer<BackendUser> onAnswer);
// Becomes the user that the credential belongs to. A credential that is new to the backend joins the current
// user if that one is anonymous.
void SignInWithCredential(const Credential& credential, OnAnswer<BackendUser> onAnswer);
// Adds the credential to the current user, or fails with CredentialAlreadyInUse or ProviderAlreadyLinked.
void LinkCredential(const Credential& credential, OnAnswer<BackendUser> onAnswer);

void SignOut();
void DeleteUser(OnOutcome onDone = {});

// For the line to the backend only. Empty when nobody is signed in.
const std::string& SessionToken();
// The backend no longer knows this session.
void ForgetSession(const std::string& token);

}  // namespace Auth
}  // namespace pt
