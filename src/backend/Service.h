#pragma once

// The hosted side of the game: takes a request, finds out who sent it, applies the access rules and runs it
// as one database transaction. One thread at a time may use a service; several services may share a folder
// or a database server. The same service answers inside the game and in the backend's server.

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>

#include "backend/AccessRules.h"
#include "backend/Accounts.h"
#include "backend/DocumentCache.h"
#include "backend/DocumentStore.h"
#include "backend/Limits.h"
#include "backend/TreeStore.h"
#include "platform/storage/Database.h"

namespace pt::backend {

struct ServiceOptions {
  // Where backend.db lies, unless `database` names a server.
  std::filesystem::path folder;
  // Empty for the file in the folder, or an address that Database::ConnectTo takes.
  std::string database;
  // Empty for none.
  std::filesystem::path startingData;
  // Without one, every credential is refused.
  CredentialCheck checkCredential;
  // Empty for a random one.
  std::string uidSalt;
  TimeSpan sessionLifetime = SessionLifetime;
  std::span<const AccessRule> rules = GameAccessRules();
  // The accounts that may ask for the operator's rights. Only a development server names any.
  std::vector<std::string> operators;
  // Makes the missing tables and publishes the starting data; one of several services on a database does.
  bool prepare = true;
  // Hears the path of each tree node that a committed request wrote, on the service's thread. On a
  // database server, the notices on TreeChannel carry them instead, to every server on it.
  std::function<void(const std::string& path)> onTreeChanged;
  // Shared by the services of one server process, so that a write need not read again what an earlier one
  // read or wrote. None inside the game.
  std::shared_ptr<DocumentCache> cache;
  // A server's file on SQLite keeps more of itself in memory and gathers more in its journal before the
  // pages go into the file, as many players' sessions and documents are read and written all over it; and
  // a server takes its documents' versions from the clock.
  bool manyPlayers = false;
  // Anonymous accounts are the editor's and the tests' way in; a public server takes only the game
  // service's.
  bool anonymousSignIn = true;
};

inline constexpr char TreeChannel[] = "tree_changes";

class Service {
 public:
  // Throws when the database cannot be opened. A damaged one is set aside, and a new one begun.
  explicit Service(ServiceOptions options);

  // Always answers, and never throws.
  Response Handle(const Request& request);
  // Answers each as Handle would, but commits the writes of all of them together: a request's refusal
  // undoes only that request, and no answer goes out before the commit that it depends on.
  std::vector<Response> HandleAll(std::span<const Request> requests);
  // For tools on the machine that holds the database: no access rule applies.
  Response HandleForOperator(const Request& request);

  // Ends every session of the account.
  void CloseSessionsOf(const std::string& uid);
  Database& database() { return *database_; }

 private:
  std::vector<Response> Answer(std::span<const Request> requests, bool forOperator);
  std::vector<Response> AnswerConnected(std::span<const Request> requests, bool forOperator);
  bool Reconnect();
  Response AnswerOne(const Request& request, bool forOperator, bool inTransaction);
  void Announce();
  Json Run(const Caller& caller, const Request& request);

  Identity CheckCredential(const Json& credential) const;
  bool IsOperator(const std::string& uid) const;
  Json SignIn(const Account& account, const std::string& oldToken, bool newAccount);
  void KnowSession(const std::string& token, const std::string& uid, int64_t expires, uint64_t epoch);
  // Forgets the sessions that ended in the work under way, and tells the other servers on the database;
  // once it is `over` (committed or undone), forgets them once more.
  void EndSessions(bool over);
  void UpdateTree(const Caller& caller, const Request& request);
  Json GetFile(const Caller& caller, const Request& request);
  void PutFile(const Caller& caller, const Request& request);
  void Report(const Caller& caller, const Request& request);

  ServiceOptions options;
  std::unique_ptr<Database> database_;
  Accounts accounts;
  DocumentStore documents{*database_, options.cache.get(), options.manyPlayers};
  TreeStore trees{*database_};
  // Written by the requests of the transaction under way.
  std::vector<std::string> changedTrees;
  // Ended in the work under way: forgotten again once it is committed, when no read from before can be
  // taking them back into the cache.
  Accounts::Ended ended;
  std::chrono::steady_clock::time_point lastReconnect;
};

}  // namespace pt::backend
