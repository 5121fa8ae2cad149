/*
 * Sets a reward cell's picture by image key, and its grade badge through RewardLooks::ShowGrade,
 * which also switches the badge on.
 */
#include "shop/rewards/RewardItem.h"

#include "platform/scene/ComponentRegistry.h"
#include "shop/rewards/RewardLooks.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(RewardItem);

void RewardItem::SetRewardThumbnail(std::string_view imageKey) {
  rewardThumbnail->SetSprite(ImageData::Get(imageKey));
}

void RewardItem::SetGradeThumbnail(Grade gradeKey) { RewardLooks::ShowGrade(*gradeThumbnail, gradeKey); }

}  // namespace pt
