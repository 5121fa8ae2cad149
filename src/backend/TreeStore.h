#pragma once

// The realtime trees. Only leaves are stored, each under its whole path, so a node exists exactly while
// something lies below it.

#include "backend/AccessRules.h"

namespace pt {
class Database;
}

namespace pt::backend {

class TreeStore {
 public:
  explicit TreeStore(Database& database) : database(database) {}

  // Null for a missing node. Children come in key order: whole numbers by value, then the other keys.
  Json Read(const Caller& caller, const Path& path);
  // Replaces the node, or deletes it when the value is null.
  void Set(const Caller& caller, const Path& path, const Json& value);

 private:
  bool Exists(const std::string& path);
  void Insert(const Path& path, const Json& value);

  Database& database;
};

}  // namespace pt::backend
