#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// The four island scores that facilities add to.
NAMED_ENUM(ScoreType, none = -1, relax, nature, attraction, food);

}  // namespace pt
