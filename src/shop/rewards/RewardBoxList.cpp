/*
 * Draws one cell of the result grid for each reward box. UpdateUI clears the grade badge, then
 * ShowContent finds the first kind of content in the box, sets its picture and returns the amount
 * to print.
 */
#include "shop/rewards/RewardBoxList.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/rewards/RewardLooks.h"
#include "ui/localization/ImageData.h"

namespace pt {
namespace {

constexpr int ChuruBundle = 50;

}  // namespace

REGISTER_COMPONENT(RewardBoxListItem);
REGISTER_COMPONENT(RewardBoxList);

void RewardBoxListItem::UpdateUI() {
  // Comes before ShowContent, which switches the badge on again for graded items and costume
  // parts.
  gradeIcon->SetEnabled(false);
  rewardAmount->SetText("x " + Numbers::NumberFormat(ShowContent(*Data)));
}

// A cell shows one kind of content, the first found in this order. A box with 100 gold and 5 churu
// reads "x 100".
double RewardBoxListItem::ShowContent(const RewardBoxData& reward) {
  if (reward.gold > 0 || reward.gem > 0) {
    rewardImage->SetSprite(reward.RewardImage());
    return reward.gold > 0 ? reward.gold : reward.gem;
  }
  if (reward.churu > 0) {
    rewardImage->SetSprite(
        ImageData::Get(reward.churu >= ChuruBundle ? "Resource.churu50" : "Resource.churu"));
    return reward.churu;
  }
  if (reward.skein > 0) {
    rewardImage->SetSprite(ImageData::Get("Resource.skein"));
    return reward.skein;
  }
  if (const auto* item = RewardLooks::FirstHeld(reward.invenItemDic))
    return ShowItem(item->first, item->second);
  if (const auto* part = RewardLooks::FirstHeld(reward.costumeDic))
    return ShowCostume(part->first, part->second);
  return 0;
}

int RewardBoxListItem::ShowItem(const std::string& key, int count) {
  const InvenItemInfo* info = GameData::FindItem(key);
  if (!info) return count;
  rewardImage->SetSprite(info->Thumbnail());
  if (info->grade != Grade::None) RewardLooks::ShowGrade(*gradeIcon, info->grade);
  return count;
}

int RewardBoxListItem::ShowCostume(const std::string& key, int count) {
  const CostumePartData* part = CostumeData::Instance().Find(key);
  if (!part) Log::Error("RewardBoxListItem.UpdateUI(): <" + key + "> is not valid costume part data!");
  rewardImage->SetSprite(ImageData::Get("Costume." + key));
  // A part that the catalogue lacks still gets a cell, with the Normal badge.
  RewardLooks::ShowGrade(*gradeIcon, part ? part->costumeGrade : Grade::Normal);
  return count;
}

}  // namespace pt
