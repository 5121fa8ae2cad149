#pragma once

// Who may do what. Every request of a player is tested against one table, and whatever no row allows is
// denied.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Protocol.h"

namespace pt::backend {

enum class Store { Documents, Trees, Files, Reports };
enum class Who { Anyone, SignedIn };

enum Rights : unsigned {
  Read = 1,
  // Querying a collection.
  List = 2,
  Create = 4,
  Change = 8,
  Delete = 16,
  Write = Create | Change | Delete,
};

struct AccessRule {
  Store store;
  // Keys between slashes. "*" is any one key, a final "**" any number of them, "{me}" in a key is the
  // caller's uid and "{me[0]}" its first character.
  std::string_view pattern;
  Who who;
  unsigned rights;
  // For documents: the only fields that the row covers, where "{me}" works too. Empty for all.
  std::vector<std::string_view> fields = {};
};

std::span<const AccessRule> GameAccessRules();

// The one who sent a request, with the rights that follow from that.
class Caller {
 public:
  // The uid is empty for nobody.
  Caller(std::string uid, std::span<const AccessRule> rules) : uid_(std::move(uid)), rules(rules) {}
  // Those who run the game may do anything. No request can claim to be them.
  static Caller Operator();

  const std::string& uid() const { return uid_; }
  bool isOperator() const { return isOperator_; }

  // With a field: whether the right covers that field. Without: whether it covers any.
  bool May(Rights right, Store store, const Path& path, const std::string* field = nullptr) const;
  // Throws a Refusal unless May.
  void Demand(Rights right, Store store, const Path& path, const std::string* field = nullptr) const;

 private:
  bool Names(std::string_view pattern, std::string_view key) const;
  bool Matches(std::string_view pattern, const Path& path) const;

  std::string uid_;
  std::span<const AccessRule> rules;
  bool isOperator_ = false;
};

}  // namespace pt::backend
