#pragma once

// The marina's panel: its four berths, the skips that are left today, and the block from which one of the
// own cats goes travelling to other players' islands and comes home again.

#include <vector>

#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/marina/MarinaSlotItem.h"

namespace pt {

class CooldownTimer;
class ProgressGauge;

class MarinaFacilityPopup : public FacilityBasePopup {
 public:
  static constexpr int MAX_SLOT_NUM = 4;

  std::vector<Ref<MarinaSlotItem>> marinaSlots;

  void Show(Ref<Facility> marina) override;
  void UpdateDisplay() override;

  // The travel block as the travelling cat's state has it (MarinaFacilityPopupTravel.cpp).
  void UpdateTravelCat();
  // The button that sends a cat travelling, for the lesson that points at it.
  Ref<Button> CatTravelButton() const { return catTravelReadyButton.ref(); }

 protected:
  void OnUpdate() override;

 private:
  void InitTravels();
  void OnClickTravelResult();
  void OnClickTravelReady();

  void InitSlots(Ref<Facility> marina);
  void UpdateMarinaAdCooldownTimer();
  std::vector<std::shared_ptr<MarinaSlotData>> ReadySlots() const;
  void UpdateAllVisitButton();
  void VisitAll();

  Bound<SceneObject> firstSlot{this, "marinaSlot"};
  Bound<Text> marinaWatchCountText{this, "marinaWatchCountText"};
  Bound<CooldownTimer> adCooldownTimer{this, "adCooldownTimer"};
  Bound<Button> visitAllButton{this, "visitAllButton"};
  Bound<SceneObject> specialRateUpByDeco{this, "specialRateUpByDeco"};

  Bound<SceneObject> catTravel{this, "catTravel"};
  Bound<SceneObject> catTravelUnlocked{this, "catTravelUnlocked"};
  Bound<Image> catTravelIcon{this, "catTravelIcon"};
  Bound<SceneObject> catTravelOnGoing{this, "catTravelOnGoing"};
  Bound<ProgressGauge> catTravelOnGoingProgress{this, "catTravelOnGoingProgress"};
  Bound<SceneObject> catTravelReady{this, "catTravelReady"};
  Bound<Button> catTravelReadyButton{this, "catTravelReadyButton"};
  Bound<SceneObject> catTravelResult{this, "catTravelResult"};
  Bound<Button> catTravelResultButton{this, "catTravelResultButton"};
  Bound<SceneObject> catTravelLocked{this, "catTravelLocked"};
  Bound<Button> catTravelInfoButton{this, "catTravelInfoButton", Need::Optional};
  // Seconds to the travel block's next refresh.
  float leftUpdateTime = -1;
};

}  // namespace pt
