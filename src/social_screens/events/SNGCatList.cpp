#include "social_screens/events/SNGCatList.h"

#include "foundation/catalogue/RewardBoxData.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/rewards/RewardViewer.h"
#include "ui/localization/ImageData.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

REGISTER_COMPONENT(SNGCatThumbnail);
REGISTER_COMPONENT(SNGCatList);

void SNGCatThumbnail::OnInit() {
  std::string countedKey;
  boxData = Data.GetRewardBox(countedKey);
  UpdateUI();
}

void SNGCatThumbnail::UpdateUI() {
  // Another player's words, drawn as they are written.
  commentText->SetText(Data.GetMessage());
  // What the line pays is worth so long of the island's own income, whatever boost runs now.
  RewardBoxData gold;
  if (boxData) gold.gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(boxData->goldSecond);
  rewardIcon->SetReward(gold);
  rewardIcon->object().SetActive(Data.showRewardIcon);
  catIcon->SetSprite(ImageData::Get("Cat." + Data.catKey));
}

}  // namespace pt
