#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// The names of the last two are also parts of reward, text and icon keys.
NAMED_ENUM(SearchPhase, None = -1, Idle, OnGoing, Finished);
NAMED_ENUM(SearchResult, None = -1, fail, success_normal, success_great);
NAMED_ENUM(DecoResource, none = -1, wood, cloth, seed, shootingStar);

}  // namespace pt
