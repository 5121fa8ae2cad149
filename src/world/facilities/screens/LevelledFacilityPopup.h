#pragma once

// What the ordinary panel and the ship's share: the bar towards the next level bonus, and the upgrade button
// that repeats while it is held, up to the island's cap.

#include "ui/widgets/UpgradeButton.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {

class LevelledFacilityPopup : public FacilityBasePopup {
 public:
  Bound<SceneObject> UpgradeListMain{this, "UpgradeListMain"};
  Bound<SceneObject> levelBonusObject{this, "levelBonusObject"};

  void UpdateDisplay() override;

 protected:
  void OnCreate() override;

  Bound<UpgradeButton> UpgradeButtonMain{this, "UpgradeListMain/UpgradeButton"};

 private:
  void UpdateLevelBonus();

  Bound<Image> bonusThumbnail{this, "bonusThumbnail"};
  Bound<Image> levelBar{this, "levelBar"};
  Bound<Text> levelBarText{this, "levelBarText"};
  Bound<SceneObject> lockUpgradeMain{this, "lockUpgradeMain"};
  Bound<SceneObject> levelGauge{this, "levelGauge"};
  bool barDrawn = false;
};

}  // namespace pt
