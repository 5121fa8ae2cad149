/*
 * Reads a coupon node into optional texts, builds a reward from them, and cleans and escapes the
 * codes that coupons are looked up by. A missing field is kept apart from a blank one, and
 * GetReward depends on that for the gems.
 */
#include "shop/coupons/CouponData.h"

#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/services/RealtimeNode.h"
#include "shop/rewards/RewardList.h"

namespace pt {

namespace {

bool IsBlank(const std::optional<std::string>& field) { return !field || Strings::IsBlank(*field); }

std::string Shown(const std::optional<std::string>& field) { return field ? *field : "null"; }

}  // namespace

CouponData CouponData::FromNode(const Json& node) {
  if (!node.isObject()) throw JsonError("a coupon is a record");
  CouponData coupon;
  const auto read = [&node](std::string_view key, std::optional<std::string>& field) {
    // A child that is null is treated like one that is missing.
    if (const Json* child = node.Find(key); child && !child->isNull()) field = RealtimeNode::TextOf(*child);
  };
  read("gem", coupon.gem);
  read("r", coupon.r);
  read("i", coupon.i);
  read("c", coupon.c);
  read("d", coupon.d);
  read("t", coupon.t);
  read("uid", coupon.uid);
  return coupon;
}

std::string CouponData::Normalize(std::string_view typed) {
  return PTUtility::RTDBReplace(PTUtility::RTDBTrim(Strings::ToLower(typed)), "");
}

std::string CouponData::PathSegment(std::string_view code) {
  std::string segment;
  for (const char letter : code) {
    // std::isalnum needs a value that is not negative, and char may be signed.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) != 0 || letter == '_' || letter == '~') {
      segment += letter;
    } else {
      // Every other byte becomes a percent sign and two hex digits, so a-b turns into a%2Db and a
      // letter outside ASCII into one group for each of its bytes.
      segment += Format("%{0:X2}", static_cast<int>(byte));
    }
  }
  return segment;
}

std::shared_ptr<RewardBoxData> CouponData::GetReward() const {
  auto reward = std::make_shared<RewardBoxData>();
  if (!IsBlank(r)) RewardList::AddRewards(*reward, *r);
  // Must follow the rows of r, whose gems it replaces. It tests for presence alone, so even a
  // blank text is passed on.
  if (gem) RewardList::ReplaceGems(*reward, *gem);
  if (!IsBlank(i)) RewardList::AddInvenItems(*reward, *i);
  if (!IsBlank(c)) RewardList::AddCostumes(*reward, *c);
  if (!IsBlank(d)) RewardList::AddDecos(*reward, *d);
  return reward;
}

std::string CouponData::ToString() const {
  return "gem: " + Shown(gem) + ", r: " + Shown(r) + ", i: " + Shown(i) + ", c: " + Shown(c) +
         ", d: " + Shown(d) + ", t: " + Shown(t) + ", uid: " + Shown(uid);
}

}  // namespace pt
