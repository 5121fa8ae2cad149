#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// The rarity of a cat kind, an item or a costume part.
NAMED_ENUM(Grade, None = -1, Normal, Rare, Special, SuperSpecial);

}  // namespace pt
