#pragma once

#include <cstdint>
#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/RecordFields.h"

namespace pt {

NAMED_ENUM(CatEffect, None, Giant, Transparent, Ghost);

// An item effect that is running on a cat. The save holds at most one for each cat.
struct CatEffectStatus {
  std::string catKey;
  CatEffect effect = CatEffect::None;
  std::int64_t dueTick = 0;  // Its end, on the device's local clock.

  RECORD_FIELDS(catKey, effect, dueTick);

  bool IsValid() const;
};

}  // namespace pt
