#pragma once

// Lists the cats' gifts that were picked up for the player on leaving. They are granted already; showing them
// takes them off the save's list.

#include <memory>
#include <vector>

#include "foundation/save/InvenItemData.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class InvenItemList;
class RewardBoxData;

class OfflineGiftPopup : public DialogPopup {
 public:
  void SetItemList(std::vector<std::shared_ptr<RewardBoxData>> rewards);

 protected:
  void OnShow() override;

 private:
  Bound<InvenItemList> itemList{this, "itemList"};
  Bound<SceneObject> itemGroup{this, "itemGroup"};
  Bound<Text> goldText{this, "goldText"};
  Bound<SceneObject> goldGroup{this, "goldGroup"};
  std::vector<std::shared_ptr<InvenItemData>> rewardItems;
  std::vector<std::shared_ptr<RewardBoxData>> offlineRewards;
  double totalGold = 0;
  bool showGold = false;
  bool showItem = false;
};

}  // namespace pt
