#pragma once

// Who may do what. Every request of a player is tested against one table, and whatever no row allows is
// denied. A row names a path, who it is for and the rights it gives; a row for writing into documents that
// other players share may also name a condition on the document before and after the write, and a row for a
// query one on the query's terms.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Protocol.h"

namespace pt::backend {

enum class Store { Documents, Trees, Files, Reports };
enum class Who {
  Anyone,
  SignedIn,
  // Signed in, and not the player whose uid is the document's id: the second key of its path.
  Others,
};

enum Rights : unsigned {
  Read = 1,
  // Querying a collection.
  List = 2,
  Create = 4,
  Change = 8,
  Delete = 16,
  Write = Create | Change | Delete,
};

class Caller;
struct Attempt;

// A test that a row's path and rights cannot make, with a name for the log and the tests.
struct Condition {
  std::string_view name;
  bool (*holds)(const Attempt& attempt) = nullptr;
};

struct AccessRule {
  Store store;
  // Keys between slashes. "*" is any one key, a final "**" any number of them, "a|b" either key and "{date}"
  // a real day written yyyy-MM-dd, "{month}" this month written yyyy-MM (or that of a day before or after).
  // In a key, "{me}" is the caller's uid and "{me[0]}" its first character.
  std::string pattern;
  Who who;
  unsigned rights;
  // For documents: the only fields that the row covers, where "{me}" works too. Empty for all. A write is
  // covered when every field that it adds, changes or removes is one of these.
  std::vector<std::string_view> fields = {};
  // Without a test, the row holds for every write or query that it covers.
  Condition condition = {};
};

std::span<const AccessRule> GameAccessRules();

// The counter's value that a friend code was made from; nothing for a text that is no friend code.
std::optional<int64_t> CodeNumber(std::string_view code);

// What a write into a document, or a query, would do, as the conditions see it.
struct Attempt {
  const Caller& caller;
  Rights right;
  const Path& path;
  // For a write: the document's fields as stored (an empty object when there is none) and as the write would
  // leave them (an empty object when it deletes the document).
  const Json& before;
  const Json& after;
  // For a query: its terms.
  const Json& query;
  // The fields of another document, which a condition may need; an empty object for a missing one.
  std::function<Json(const Path&)> fieldsOf;

  // The caller's friend code, as their profile holds it; empty when there is none.
  std::string CallersCode() const;
  // The names of the fields that the write adds, changes or removes.
  std::vector<std::string> ChangedFields() const;
};

// The one who sent a request, with the rights that follow from that.
class Caller {
 public:
  // The uid is empty for nobody.
  Caller(std::string uid, std::span<const AccessRule> rules) : uid_(std::move(uid)), rules(rules) {}
  // Those who run the game may do anything. No request can claim to be them.
  static Caller Operator();

  const std::string& uid() const { return uid_; }
  bool isOperator() const { return isOperator_; }

  // With a field: whether a row without a condition gives the right to that field. Without: to any.
  bool May(Rights right, Store store, const Path& path, const std::string* field = nullptr) const;
  // Whether the caller may see that field once a read or a query is allowed, whatever the rows' conditions.
  bool Sees(Rights right, const Path& path, const std::string& field) const;
  // Whether one row covers every field that the write changes, and its condition holds.
  bool MayWrite(const Attempt& attempt) const;
  bool MayQuery(const Attempt& attempt) const;

  // These throw a Refusal unless the caller may.
  void Demand(Rights right, Store store, const Path& path, const std::string* field = nullptr) const;
  void DemandWrite(const Attempt& attempt) const;
  void DemandQuery(const Attempt& attempt) const;

 private:
  bool Names(std::string_view pattern, std::string_view key) const;
  bool Matches(const AccessRule& rule, const Path& path) const;
  bool Covers(const AccessRule& rule, Rights right, Store store, const Path& path) const;

  std::string uid_;
  std::span<const AccessRule> rules;
  bool isOperator_ = false;
};

}  // namespace pt::backend
