#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// What a super-special decoration does for the island while it is placed.
NAMED_ENUM(DecoEffect, None, ReduceMarinaWaitTime, MoreMarinaSpecialRate, MoreGoldBuffTime, MoreAirplaneBonus,
           MoreInteractionBonus, MoreHairBallBonus, ReduceCatMealWaitTime, haveSound, actionDeco, haveSky);

}  // namespace pt
