#pragma once

// The marina's panel: its four berths, and the skips that are left today.

#include <vector>

#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/marina/MarinaSlotItem.h"

namespace pt {

class CooldownTimer;

class MarinaFacilityPopup : public FacilityBasePopup {
 public:
  static constexpr int MAX_SLOT_NUM = 4;

  std::vector<Ref<MarinaSlotItem>> marinaSlots;

  void Show(Ref<Facility> marina) override;
  void UpdateDisplay() override;

 private:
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
};

}  // namespace pt
