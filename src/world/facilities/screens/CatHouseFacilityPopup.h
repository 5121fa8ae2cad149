#pragma once

// The cat house's panel: rooms are added one by one, and each new island allows one expansion for more of
// them.

#include "ui/widgets/UpgradeButton.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {

class CatHouseFacilityPopup : public FacilityBasePopup {
 public:
  Bound<SceneObject> UpgradeList_catRoom{this, "UpgradeList_catRoom"};

  void UpdateDisplay() override;

 protected:
  void OnCreate() override;

 private:
  void UpdateExpansion();
  void UpgradeExpand();

  Bound<Text> houseCount{this, "houseCount"};
  Bound<Text> catCount{this, "catCount"};
  Bound<Text> emptyHouseCount{this, "emptyHouseCount"};
  Bound<UpgradeButton> UpgradeButton_catRoom{this, "UpgradeList_catRoom/UpgradeButton"};
  Bound<SceneObject> UpgradeCatRoomLock{this, "UpgradeCatRoomLock"};
  Bound<SceneObject> UpgradeList_expand{this, "UpgradeList_expand"};
  Bound<UpgradeButton> UpgradeButton_expand{this, "UpgradeList_expand/UpgradeButton"};
  Bound<SceneObject> expandLock{this, "expandLock"};
  Bound<Text> expandRoomDelta{this, "expandRoomDelta"};
};

}  // namespace pt
