#pragma once

// A coupon as operators publish it under "coupon3"/{code}: each field is the text of a child of that node,
// and absent when the node has no such child.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

namespace pt {

class RewardBoxData;

struct CouponData {
  std::optional<std::string> gem;  // Replaces the gems that the rewards of `r` bring.
  std::optional<std::string> r;    // Rows of the reward table: "key" or "key#count", by commas.
  std::optional<std::string> i;    // Inventory items, in the same form.
  std::optional<std::string> c;    // Costume parts.
  std::optional<std::string> d;    // Decorations.
  std::optional<std::string> t;    // The moment it expires, in UTC; blank for never.
  std::optional<std::string> uid;  // Who may redeem it, by commas; blank for everyone.

  // Throws JsonError for a node that is not a record of texts and numbers.
  static CouponData FromNode(const Json& node);
  // What a typed code is looked up as: lower case, at most 40 characters, without punctuation.
  static std::string Normalize(std::string_view typed);
  // The code as one segment of a node's path, so that nothing it holds can lead to another node.
  static std::string PathSegment(std::string_view code);

  // Faults in single entries are shown in an alert each and skipped.
  std::shared_ptr<RewardBoxData> GetReward() const;
  std::string ToString() const;
};

}  // namespace pt
