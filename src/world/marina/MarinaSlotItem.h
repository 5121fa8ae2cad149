#pragma once

// One of the marina's four berths. An open one searches, waits and invites; the others are for sale, or wait
// for a later island. `Data` is null until it is open.

#include <memory>

#include "foundation/save/MarinaSlotData.h"
#include "foundation/utility/CooldownChecker.h"
#include "ui/lists/ListItemRenderer.h"
#include "ui/widgets/ProgressGauge.h"
#include "ui/widgets/UpgradeButton.h"

namespace pt {

class Facility;

class MarinaSlotItem : public ListItemRenderer<std::shared_ptr<MarinaSlotData>> {
 public:
  Ref<Facility> facility;
  int slotIndex = 0;
  bool canUnlock = false;

  void UpdateUI() override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void UpdatePhaseUI();
  void UpdateCountdown();
  void SearchOrInvite();
  static void WatchArrival();
  void OnSkipInviteButtonClickTimeCheck();
  void OnSkipInviteButtonClick();
  void UnlockSlot();

  Bound<SceneObject> locked{this, "locked"};
  Bound<SceneObject> lockedNextIsland{this, "lockedNextIsland"};
  Bound<SceneObject> unlockReady{this, "unlockReady"};
  Bound<UpgradeButton> unlockButton{this, "UpgradeButton"};
  Bound<SceneObject> unlocked{this, "unlocked"};
  Bound<Image> flagIcon{this, "flagIcon"};
  Bound<SceneObject> idle{this, "idle"};
  Bound<SceneObject> onGoing{this, "onGoing"};
  Bound<Text> statusText{this, "statusText"};
  Bound<Button> actionButton{this, "actionBtn"};
  Bound<Image> gradeImageComplete{this, "gradeImageComplete"};
  Bound<Image> gradeImageOnGoing{this, "gradeImageOnGoing"};
  Bound<ProgressGauge> progress{this, "progress"};
  Bound<Button> skipInviteButton{this, "AdBtn"};
  Bound<SceneObject> waitAdButton{this, "waitAdButton"};
  CatVisitPhase shownPhase = CatVisitPhase::None;
  CooldownChecker countdown;
};

}  // namespace pt
