#pragma once

#include <string>

#include "platform/base/RecordFields.h"

namespace pt {

// One slot for a saved decoration layout. The layout itself is kept in the cloud, under `index`.
struct DecoPresetData {
  int index = 0;
  std::string presetName;
  bool isOpen = false;
  int decoCost = 0;    // Of the layout in the slot; 0 for an empty slot.
  int unlockCost = 0;  // Gems.

  RECORD_FIELDS(index, presetName, isOpen, decoCost, unlockCost);

  void Unlock() { isOpen = true; }
};

}  // namespace pt
