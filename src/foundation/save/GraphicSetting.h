/*
 * Names four graphics quality levels in ascending order, from low to veryHigh.
 */
#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

NAMED_ENUM(GraphicSetting, low, medium, high, veryHigh);

}  // namespace pt
