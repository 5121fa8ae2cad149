// What the cat commands of one model share while its recipe runs.
#pragma once

#include <optional>

#include "creature/Rig.h"

namespace pt {

struct CatState {
  std::optional<Rig> rig;  ///< Set by `creature` or `skeleton`.
  int firstBone = 0;
};

}  // namespace pt
