#include "backend/Accounts.h"

#include <algorithm>

#include "backend/DocumentCache.h"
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

}  // namespace

// Without a salt, uids are random, so that servers on one database never wait for one another's counter.
std::string Accounts::Create() {
  if (!mayCreate)
    throw Refusal(Status::Unavailable,
                  "This address has made as many new accounts as it may: try again later");
  const Bytes digest =
      uidSalt.empty() ? Crypto::SecureRandom(UidLength)
                      : Crypto::Sha256(ToBytes(Format("{0}/{1}", uidSalt, NextNumber(database, "accounts"))));
  std::string uid;
  for (size_t i = 0; i < UidLength; ++i) uid += UidAlphabet[digest[i] % UidAlphabet.size()];
  database.Run("INSERT INTO accounts VALUES (?, ?)", {uid, Clock::TrueUtcNow().Ticks()});
  created = true;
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
  CloseSessionsOf(uid);
  database.Run("DELETE FROM identities WHERE uid = ?", {uid});
  database.Run("DELETE FROM accounts WHERE uid = ?", {uid});
  database.Run("DELETE FROM done_writes WHERE uid = ?", {uid});
}

// With the other game services of the same account, and the number of its sessions, in one statement.
std::optional<Account> Accounts::OwnerOf(const Identity& identity) {
  sessionsOfOwner.reset();
  const auto rows = database.Run(
      "SELECT linked.uid, linked.provider, linked.display_name,"
      " (SELECT COUNT(*) FROM sessions WHERE sessions.uid = found.uid) FROM identities AS found"
      " JOIN identities AS linked ON linked.uid = found.uid"
      " WHERE found.provider = ? AND found.subject = ? ORDER BY linked.provider",
      {identity.provider, identity.subject});
  if (rows.empty()) return std::nullopt;
  Account account{.uid = rows[0].Text(0)};
  sessionsOfOwner = {account.uid, rows[0].Integer(3)};
  for (const auto& row : rows) {
    account.providers.push_back(row.Text(1));
    account.displayName = row.Text(2);
  }
  return account;
}

Account Accounts::FindOrCreate(const Identity& identity, const std::string& currentUid) {
  if (auto owner = OwnerOf(identity)) return std::move(*owner);
  Account account = currentUid.empty() ? Account() : Describe(currentUid);
  // Only an anonymous account takes the identity in; one linked to another game service stays apart.
  if (currentUid.empty() || !account.providers.empty()) account = {.uid = Create()};
  Add(identity, account.uid);
  account.providers.push_back(identity.provider);
  std::ranges::sort(account.providers);
  account.displayName = identity.displayName;
  return account;
}

void Accounts::Link(const Identity& identity, const std::string& uid) {
  if (std::ranges::count(Describe(uid).providers, identity.provider) > 0) {
    throw Refusal(Status::ProviderAlreadyLinked, "The account is already linked to " + identity.provider);
  }
  if (OwnerOf(identity))
    throw Refusal(Status::CredentialAlreadyInUse, "The credential belongs to another account");
  Add(identity, uid);
}

void Accounts::Add(const Identity& identity, const std::string& uid) {
  database.Run("INSERT INTO identities VALUES (?, ?, ?, ?)",
               {identity.provider, identity.subject, uid, identity.displayName});
}

// A session's number is the time it was opened, which orders an account's sessions.
std::string Accounts::OpenSession(const std::string& uid, bool newAccount) {
  const std::string token = Crypto::ToHex(Crypto::SecureRandom(TokenBytes));
  const DateTime now = Clock::TrueUtcNow();
  database.Run("INSERT INTO sessions VALUES (?, ?, ?, ?)",
               {HashOf(token), uid, now.Ticks(), (now + sessionLifetime).Ticks()});
  // A new account has none to close, nor has one found with room for another.
  const bool roomy = sessionsOfOwner && sessionsOfOwner->first == uid &&
                     sessionsOfOwner->second < int64_t{MaxSessionsPerAccount};
  sessionsOfOwner.reset();
  if (newAccount || roomy) return token;
  // The oldest beyond the limit, found by the index of the account's sessions; none while there are fewer.
  for (const auto& row :
       database.Run("DELETE FROM sessions WHERE uid = ? AND number <"
                    " (SELECT number FROM sessions WHERE uid = ? ORDER BY number DESC LIMIT 1 OFFSET ?)"
                    " RETURNING token_hash",
                    {uid, uid, int64_t{MaxSessionsPerAccount - 1}}))
    ended.sessions.push_back(row.Text(0));
  return token;
}

void Accounts::CloseSession(const std::string& token) {
  const std::string hash = HashOfToken(token);
  if (hash.empty()) return;
  database.Run("DELETE FROM sessions WHERE token_hash = ?", {hash});
  ended.sessions.push_back(hash);
}

void Accounts::CloseSessionsOf(const std::string& uid) {
  database.Run("DELETE FROM sessions WHERE uid = ?", {uid});
  NextNumber(database, AccountsClosedCounter);
  ended.accounts.push_back(uid);
}

std::string Accounts::HashOfToken(const std::string& token) {
  return token.empty() || token.size() > MaxKeyBytes ? "" : HashOf(token);
}

std::string Accounts::UidOfSession(const std::string& token, int64_t* expires) {
  const std::string hash = HashOfToken(token);
  if (hash.empty()) return "";
  const auto rows = database.Run("SELECT uid, expires FROM sessions WHERE token_hash = ?", {hash});
  if (rows.empty()) return "";
  if (expires) *expires = rows[0].Integer(1);
  return UidOfSession(hash, rows[0].Text(0), rows[0].Integer(1));
}

// A session in use is kept open: it ends a lifetime after its last day of use.
std::string Accounts::UidOfSession(const std::string& hash, const std::string& uid, int64_t expires) {
  const DateTime now = Clock::TrueUtcNow();
  if (expires <= now.Ticks()) {
    ended.expired.push_back(hash);
    return "";
  }
  // Moved on at most once in a tenth of the lifetime, which spares a write on nearly every request.
  if (expires < now.Ticks() + sessionLifetime.Ticks() / 10 * 9) {
    database.Run("UPDATE sessions SET expires = ? WHERE token_hash = ?",
                 {(now + sessionLifetime).Ticks(), hash});
  }
  return uid;
}

}  // namespace pt::backend
