/*
 * Turns a gift's texts into one reward and the whole box to and from JSON.
 */
#include "shop/gifts/GiftData.h"

#include <algorithm>

#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Strings.h"
#include "shop/rewards/RewardList.h"

namespace pt {

std::shared_ptr<RewardBoxData> GiftData::GetReward() const {
  std::shared_ptr<RewardBoxData> result;
  if (!Strings::IsBlank(reward)) {
    result = RewardBoxData::Find(reward);
    if (!result) RewardList::AlertWrongKey(" reward: " + reward);
  }
  // A blank or unknown row does not cost the player the rest of the gift: the other texts are
  // added to an empty reward.
  if (!result) result = std::make_shared<RewardBoxData>();
  RewardList::ReplaceGems(*result, gem);
  RewardList::AddInvenItems(*result, i);
  RewardList::AddCostumes(*result, c);
  RewardList::AddDecos(*result, d);
  RewardList::AddRecipes(*result, r);
  return result;
}

std::string GiftData::ToString() const { return ToJsonText(*this); }

GiftBoxData GiftBoxData::Read(std::string_view text) {
  const std::shared_ptr<GiftBoxData> box = FromJsonText<GiftBoxData>(text);
  return box ? *box : GiftBoxData{};
}

std::string GiftBoxData::ToString() const { return ToJsonText(*this); }

bool GiftBoxData::Remove(const GiftData& gift) {
  // Equal gifts are told apart only by their number: of two alike, one stays in the box.
  const auto found = std::ranges::find(gifts, gift);
  if (found == gifts.end()) return false;
  gifts.erase(found);
  return true;
}

}  // namespace pt
