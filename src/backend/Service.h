#pragma once

// The hosted side of the game: takes a request, finds out who sent it, applies the access rules and runs it
// as one database transaction. One thread at a time may use a service; several services may share a folder.

#include <filesystem>
#include <span>

#include "backend/AccessRules.h"
#include "backend/Accounts.h"
#include "backend/DocumentStore.h"
#include "backend/TreeStore.h"
#include "platform/storage/Database.h"

namespace pt::backend {

struct ServiceOptions {
  std::filesystem::path folder;
  // Empty for none.
  std::filesystem::path startingData;
  // Without one, every credential is refused.
  CredentialCheck checkCredential;
  // Empty for a random one.
  std::string uidSalt;
  std::span<const AccessRule> rules = GameAccessRules();
};

class Service {
 public:
  // Throws when the database cannot be opened. A damaged one is set aside, and a new one begun.
  explicit Service(ServiceOptions options);

  // Always answers, and never throws.
  Response Handle(const Request& request);
  // For tools on the machine that holds the database: no access rule applies.
  Response HandleForOperator(const Request& request);

 private:
  Response Answer(const Request& request, bool forOperator);
  Json Run(const Caller& caller, const Request& request);

  Identity CheckCredential(const Json& credential) const;
  Json SignIn(const std::string& uid, const std::string& oldToken);
  void UpdateTree(const Caller& caller, const Request& request);
  Json GetFile(const Caller& caller, const Request& request);
  void PutFile(const Caller& caller, const Request& request);
  void Report(const Caller& caller, const Request& request);

  ServiceOptions options;
  Database database;
  Accounts accounts;
  DocumentStore documents{database};
  TreeStore trees{database};
};

}  // namespace pt::backend
