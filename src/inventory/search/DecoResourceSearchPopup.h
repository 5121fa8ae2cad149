#pragma once

// The resource search: two slots, in each of which two cats go looking for wood, cloth, seeds or stardust for
// eight hours.

#include <vector>

#include "ui/popups/Popup.h"

namespace pt {

class DecoResourceSearchSlotItem;

class DecoResourceSearchPopup : public Popup {
 public:
  // The start of the first slot, for the lesson.
  Ref<SceneObject> StartButton() const;

  void UpdateUI();
  // Makes the two slots of a save that has none yet, and opens the second as the player has earned it.
  static void InitSearchData();
  static void ResetSearchData();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void AdminResetAllSearchData();

  Bound<DecoResourceSearchSlotItem> slot0{this, "searchSlot0"};
  Bound<DecoResourceSearchSlotItem> slot1{this, "searchSlot1"};
  Bound<Button> resetAllButton{this, "resetAllButton"};
};

}  // namespace pt
