#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// Only Auto and Alphabet are in force; the others come from old saves.
NAMED_ENUM(NumberFormatMode, None = -1, American, Korean, Etc, Auto = 10, Alphabet);

}  // namespace pt
