/*
 * Stores JSON trees in the leaves table, one row for each value that is not an object, keyed by
 * its slash-joined path. Read selects the rows at and below a path by text range and folds them
 * into nested objects. Set clears that same range, then Insert walks the new value down to its
 * leaves.
 */
#include "backend/TreeStore.h"

#include <algorithm>

#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/storage/Database.h"

namespace pt::backend {

namespace {

// Insert calls this at each level, so keys inside a written value keep the same rule as the path.
// Refusing an empty path means the root cannot be read or replaced whole.
void CheckTreePath(const Path& path) {
  CheckPath(path);
  const auto reserved = [](const std::string& key) { return key.find_first_of(".$#[]") != key.npos; };
  if (path.empty() || std::ranges::any_of(path, reserved))
    throw Refusal(Status::InvalidArgument, "The path names no node");
}

// The node itself, and the bounds of the paths below it: '0' is the character after '/'.
std::vector<Database::Value> Subtree(const std::string& path) { return {path, path + "/", path + "0"}; }

void SortChildren(Json& node) {
  if (!node.isObject()) return;
  std::ranges::sort(node.members(), {}, [](const Json::Member& child) {
    const auto number = Strings::TryParseInt(child.first);
    // "2" gives (false, 2), "10" gives (false, 10) and "a" gives (true, 0), so they sort as 2, 10,
    // a, where the query's text order has 10 first.
    return std::tuple(!number, number.value_or(0), std::string_view(child.first));
  });
  for (auto& child : node.members()) SortChildren(child.second);
}

}  // namespace

Json TreeStore::Read(const Caller& caller, const Path& path) {
  CheckTreePath(path);
  caller.Demand(Rights::Read, Store::Trees, path);
  Json root;
  for (const auto& row :
       database.Run("SELECT path, value FROM leaves WHERE path = ? OR (path > ? AND path < ?) ORDER BY path",
                    Subtree(JoinPath(path)))) {
    const Path keys = Strings::Split(row.Text(0), '/');
    Json* node = &root;
    // Starts past the keys asked for: reading a/b, a row a/b/c adds the child c, while a row at
    // a/b itself skips the loop and is the whole result.
    for (size_t depth = path.size(); depth < keys.size(); ++depth) {
      // The rows are in order, so the leaves of one child follow each other.
      if (node->isNull()) *node = Json::EmptyObject();
      Json::Members& children = node->members();
      if (children.empty() || children.back().first != keys[depth])
        children.emplace_back(keys[depth], Json());
      node = &children.back().second;
    }
    *node = Json::Parse(row.Text(1));
  }
  SortChildren(root);
  return root;
}

bool TreeStore::Exists(const std::string& path) {
  return !database
              .Run("SELECT 1 FROM leaves WHERE path = ? OR (path > ? AND path < ?) LIMIT 1", Subtree(path))
              .empty();
}

void TreeStore::Set(const Caller& caller, const Path& path, const Json& value) {
  CheckTreePath(path);
  const std::string joined = JoinPath(path);
  // The right needed depends on what is stored now, so this must come before the delete.
  caller.Demand(value.isNull() ? Delete : Exists(joined) ? Change : Create, Store::Trees, path);

  database.Run("DELETE FROM leaves WHERE path = ? OR (path > ? AND path < ?)", Subtree(joined));
  if (value.isNull()) return;
  // A leaf above the new value turns into a branch.
  for (auto end = path.begin() + 1; end != path.end(); ++end) {
    // For a/b/c this clears rows at a and a/b.
    database.Run("DELETE FROM leaves WHERE path = ?", {JoinPath({path.begin(), end})});
  }
  Insert(path, value);
}

// Null and empty objects add no row. The timestamp marker is compared first, so it is replaced
// whole by the clock's milliseconds.
void TreeStore::Insert(const Path& path, const Json& value) {
  CheckTreePath(path);
  if (value == ServerTimestamp()) {
    Insert(path, Clock::TrueUtcNow().ToUnixMilliseconds());
  } else if (value.isObject()) {
    for (const auto& [key, child] : value.members()) {
      Path below = path;
      below.push_back(key);
      Insert(below, child);
    }
  } else if (!value.isNull()) {
    database.Run("INSERT INTO leaves VALUES (?, ?)", {JoinPath(path), value.Dump()});
  }
}

}  // namespace pt::backend
