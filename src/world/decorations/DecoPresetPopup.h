#pragma once

// The player's saved layouts of the island's decorations: save the island as it is into a slot, bring a slot
// back, or open the next slot for gems. Opened from edit mode, on the own island and online.

#include "ui/lists/ListUI.h"
#include "ui/popups/Popup.h"
#include "world/decorations/DecoPresetItem.h"

namespace pt {

using DecoPresetList = ListUI<DecoPresetItem>;

class DecoPresetPopup : public Popup {
 public:
  // Redraws every slot.
  void UpdateUI();

 protected:
  void OnShow() override;

 private:
  Bound<DecoPresetList> decoPresetList{this, "decoPresetList"};
};

}  // namespace pt
