#pragma once

// Players' accounts, the game-service identities that sign in to them, and their sessions.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Protocol.h"
#include "platform/base/DateTime.h"

namespace pt {
class Database;
}

namespace pt::backend {

// A player as a game service knows them.
struct Identity {
  std::string provider;
  std::string subject;
  std::string displayName;
};

// Asks the game service whose proof it is. Nothing for a proof that the service does not vouch for.
using CredentialCheck =
    std::function<std::optional<Identity>(const std::string& provider, const std::string& proof)>;

class Accounts {
 public:
  // Uids are drawn from the salt, so a fixed one repeats a run. Without one they are random.
  Accounts(Database& database, std::string uidSalt, TimeSpan sessionLifetime)
      : database(database), uidSalt(std::move(uidSalt)), sessionLifetime(sessionLifetime) {}

  // Refused while MayCreate is false.
  std::string Create();
  // Whether the request under way may make an account; and whether it made one since the last call.
  void MayCreate(bool allowed) { mayCreate = allowed; }
  bool TakeCreated() { return std::exchange(created, false); }
  Account Describe(const std::string& uid);
  void Delete(const std::string& uid);

  // The account that the identity belongs to. A new identity joins the current account while that is
  // anonymous, so its progress is kept, and otherwise gets an account of its own.
  Account FindOrCreate(const Identity& identity, const std::string& currentUid);
  void Link(const Identity& identity, const std::string& uid);

  // Only a hash of the returned token is stored. A session expires when it has not been used for
  // its lifetime, and ends with signing out or with CloseSessionsOf. An account keeps its newest
  // sessions; a new one has none to close.
  std::string OpenSession(const std::string& uid, bool newAccount = false);
  void CloseSession(const std::string& token);
  void CloseSessionsOf(const std::string& uid);
  // Empty for a token that is not, or no longer, a session. `expires` takes its end as it was stored: a
  // renewal is undone with the transaction that made it.
  std::string UidOfSession(const std::string& token, int64_t* expires = nullptr);
  // The same for a session row read elsewhere, with its uid and expiry as stored.
  std::string UidOfSession(const std::string& hash, const std::string& uid, int64_t expires);
  // What a session is stored under; empty for a token that can be none.
  static std::string HashOfToken(const std::string& token);

  // What ended since the last call: sessions by their hashes (signed out, or the oldest beyond an
  // account's limit), accounts whose every session ended, and sessions found expired.
  struct Ended {
    std::vector<std::string> sessions;
    std::vector<std::string> accounts;
    std::vector<std::string> expired;
    bool empty() const { return sessions.empty() && accounts.empty() && expired.empty(); }
  };
  Ended TakeEnded() { return std::exchange(ended, {}); }

 private:
  // The account that the identity signs in to, if any.
  std::optional<Account> OwnerOf(const Identity& identity);
  void Add(const Identity& identity, const std::string& uid);

  Database& database;
  std::string uidSalt;
  TimeSpan sessionLifetime;
  // The account that OwnerOf found last, and how many sessions it held then.
  std::optional<std::pair<std::string, int64_t>> sessionsOfOwner;
  Ended ended;
  bool mayCreate = true;
  bool created = false;
};

}  // namespace pt::backend
