/*
 * Splits the gifts into one gold total and a list of items, shows both groups and then strikes the
 * gifts off the save. SetItemList has to run before Show, because OnShow only displays what was
 * sorted there.
 */
#include "shop/offline/OfflineGiftPopup.h"

#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/collections/Lists.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "inventory/items/InvenItemList.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/rewards/RewardLooks.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

REGISTER_COMPONENT(OfflineGiftPopup);

Ref<OfflineGiftPopup> PopupManager::OpenOfflineGiftPopup(const std::vector<RewardRef>& offlineRewards) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<OfflineGiftPopup>("rewards/OfflineGiftPopup");
  popup->SetItemList(offlineRewards);
  popup->Show();
  Track(CurrentOfflineGiftPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void OfflineGiftPopup::OnShow() {
  Log::Warning("<color=green>OfflineGiftPopup OnShow</color>");
  itemGroup.SetActive(showItem);
  itemList->ShowCountText(false);
  itemList->ShowList(rewardItems);
  goldGroup.SetActive(showGold);
  goldText->SetText(Numbers::NumberFormat(totalGold));
  // Only gifts handed to this popup are removed; others in the save's list stay.
  std::erase_if(PlayData::MyData().SkippedCatVisitRewards(),
                [this](const auto& reward) { return Contains(offlineRewards, reward); });
  // The list was edited in place, so the save has to be told that it changed.
  PlayData::SetDirty();
}

void OfflineGiftPopup::SetItemList(std::vector<std::shared_ptr<RewardBoxData>> rewards) {
  offlineRewards = std::move(rewards);
  for (const auto& reward : offlineRewards) {
    const KeyAndCount items = reward->AllItems();
    // Each gift is represented by its first held entry. One that holds nothing is not shown, but
    // it stays in offlineRewards and so still leaves the save.
    const auto* first = RewardLooks::FirstHeld(items);
    if (!first) continue;
    const auto& [key, count] = *first;
    if (key == "goldSecond") {
      // The gifts were paid without the gold buff.
      totalGold += FacilityManager::GetElapseTimeGoldEarningWithoutBonus(count);
    } else {
      rewardItems.push_back(std::make_shared<InvenItemData>(InvenItemData{key, count}));
    }
  }
  // A group with nothing in it is hidden: items without gold show no gold line, and the other way
  // round.
  showItem = !rewardItems.empty();
  showGold = totalGold > 0;
}

}  // namespace pt
