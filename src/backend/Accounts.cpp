#include "backend/Accounts.h"

#include <algorithm>

#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "backend/Schema.h"
#include "platform/base/Clock.h"
#include "platform/base/Crypto.h"
#include "platform/base/Format.h"
#include "platform/storage/Database.h"

namespace pt::backend {

namespace {

constexpr std::string_view UidAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t UidLength = 28;
constexpr size_t TokenBytes = 32;

std::string HashOf(const std::string& token) { return Crypto::ToHex(Crypto::Sha256(ToBytes(token))); }

std::string FirstText(const std::vector<Database::Row>& rows) {
  return rows.empty() ? "" : rows.front().Text(0);
}

}  // namespace

std::string Accounts::Create() {
  const Bytes digest = Crypto::Sha256(ToBytes(Format("{0}/{1}", uidSalt, NextNumber(database, "accounts"))));
  std::string uid;
  for (size_t i = 0; i < UidLength; ++i) uid += UidAlphabet[digest[i] % UidAlphabet.size()];
  database.Run("INSERT INTO accounts VALUES (?, ?)", {uid, Clock::TrueUtcNow().Ticks()});
  return uid;
}

Account Accounts::Describe(const std::string& uid) {
  Account account{.uid = uid};
  for (const auto& row :
       database.Run("SELECT provider, display_name FROM identities WHERE uid = ? ORDER BY provider", {uid})) {
    account.providers.push_back(row.Text(0));
    account.displayName = row.Text(1);
  }
  return account;
}

void Accounts::Delete(const std::string& uid) {
  database.Run("DELETE FROM sessions WHERE uid = ?", {uid});
  database.Run("DELETE FROM identities WHERE uid = ?", {uid});
  database.Run("DELETE FROM accounts WHERE uid = ?", {uid});
}

std::string Accounts::OwnerOf(const Identity& identity) {
  return FirstText(database.Run("SELECT uid FROM identities WHERE provider = ? AND subject = ?",
                                {identity.provider, identity.subject}));
}

std::string Accounts::FindOrCreate(const Identity& identity, const std::string& currentUid) {
  if (std::string owner = OwnerOf(identity); !owner.empty()) return owner;
  const bool anonymous = !currentUid.empty() && Describe(currentUid).providers.empty();
  const std::string uid = anonymous ? currentUid : Create();
  Link(identity, uid);
  return uid;
}

void Accounts::Link(const Identity& identity, const std::string& uid) {
  if (std::ranges::count(Describe(uid).providers, identity.provider) > 0) {
    throw Refusal(Status::ProviderAlreadyLinked, "The account is already linked to " + identity.provider);
  }
  if (!OwnerOf(identity).empty())
    throw Refusal(Status::CredentialAlreadyInUse, "The credential belongs to another account");
  database.Run("INSERT INTO identities VALUES (?, ?, ?, ?)",
               {identity.provider, identity.subject, uid, identity.displayName});
}

std::string Accounts::OpenSession(const std::string& uid) {
  const std::string token = Crypto::ToHex(Crypto::SecureRandom(TokenBytes));
  database.Run("INSERT INTO sessions VALUES (?, ?, ?)",
               {HashOf(token), uid, NextNumber(database, "sessions")});
  database.Run(
      "DELETE FROM sessions WHERE uid = ? AND number NOT IN"
      " (SELECT number FROM sessions WHERE uid = ? ORDER BY number DESC LIMIT ?)",
      {uid, uid, int64_t{MaxSessionsPerAccount}});
  return token;
}

void Accounts::CloseSession(const std::string& token) {
  database.Run("DELETE FROM sessions WHERE token_hash = ?", {HashOf(token)});
}

std::string Accounts::UidOfSession(const std::string& token) {
  if (token.empty()) return "";
  return FirstText(database.Run("SELECT uid FROM sessions WHERE token_hash = ?", {HashOf(token)}));
}

}  // namespace pt::backend
