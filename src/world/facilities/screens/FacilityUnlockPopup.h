#pragma once

// Asks whether to unlock a facility, and counts down to when the income will have paid for it.

#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/UpgradeButton.h"

namespace pt {

class Facility;

class FacilityUnlockPopup : public ConfirmPopup {
 public:
  Ref<Facility> facility;

  void Show(Ref<Facility> locked);
  void OnClickConfirmButton() override;

 private:
  void UpdateLeftTime();
  void ShowAtlierLockBanner();
  void OnUnlock();

  Bound<Image> facilityThumbnailIcon{this, "facilityThumbnailIcon"};
  Bound<Text> facilityNameText{this, "facilityNameText"};
  Bound<SceneObject> leftTimeRoot{this, "leftTimeRoot"};
  Bound<Text> leftTimeTitleText{this, "leftTimeTitleText"};
  Bound<Text> leftTimeText{this, "leftTimeText"};
  Bound<Image> savingsBar{this, "savingsBar"};
  Bound<Text> savingsText{this, "savingsText"};
  Bound<UpgradeButton> unlockButton{this, "UpgradeButton"};
  Bound<SceneObject> requestQuestComplete{this, "requestQuestComplete"};
};

}  // namespace pt
