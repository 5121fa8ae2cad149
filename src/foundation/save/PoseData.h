#pragma once

#include "foundation/catalogue/CatRows.h"
#include "platform/ui/Sprite.h"

namespace pt {

// A pose that a cat owns, and the slot that it fills.
struct PoseData {
  PoseSlotInfo poseSlotInfo;
  CatAnimState anim = CatAnimState::None;

  RECORD_FIELDS(poseSlotInfo, anim);

  std::string Key() const;
  Sprite Image() const;
};

}  // namespace pt
