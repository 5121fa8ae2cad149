// Reads the arguments that `portrait` and `picture` share.
#pragma once

#include "model/ModelBuilder.h"

namespace pt {

PortraitRequest ReadPortrait(Args& args);

}  // namespace pt
