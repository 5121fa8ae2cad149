#pragma once

#include "platform/ui/Picture.h"

namespace pt {

// A picture that tiles: a net of ripple lines in red, a slow swell in green, and billows of cloud in blue.
Picture MakeWaterPattern();

}  // namespace pt
