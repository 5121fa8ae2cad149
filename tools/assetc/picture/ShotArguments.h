// Reads the arguments that `portrait` and `picture` share.
#pragma once

#include "model/ModelBuilder.h"

namespace pt {

/// The list of texts under a key; empty without it.
std::vector<std::string> ReadNames(Args& args, std::string_view key);
PortraitRequest ReadPortrait(Args& args);

}  // namespace pt
