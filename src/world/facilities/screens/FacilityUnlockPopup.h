#pragma once

// Asks whether to unlock a facility, and counts down to when the income will have paid for it. A facility
// that comes with a timed offer shows it, and opens it on closing the first time.

#include "shop/offers/IAPSuggestionItem.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/UpgradeButton.h"

namespace pt {

class Facility;

class FacilityUnlockPopup : public ConfirmPopup {
 public:
  Ref<Facility> facility;

  void Show(Ref<Facility> locked);
  void OnClickConfirmButton() override;
  // The facility's timed offer, while it runs and is not taken; `force` shows it whatever the wait.
  void ShowSuggestionItemBanner(bool force);
  // Lets the offer open on closing even while the unlock is days away.
  void ShowIAPPopupOnClose() { forceShowIAPPopup = true; }

 protected:
  void OnUpdate() override;

 private:
  bool CanOpenFacilitySuggestionPopup() const;
  void ShowIAPSuggestion();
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
  Bound<SceneObject> iapBanner{this, "iapBanner"};
  Bound<IAPSuggestionItem> iapSuggestionItem{this, "iapSuggestionItem"};
  Bound<IAPSuggestionItem> iapSuggestionItem_CatBooster{this, "iapSuggestionItem_CatBooster"};
  RoutineHandle countdown;
  bool forceShowIAPPopup = false;
};

}  // namespace pt
