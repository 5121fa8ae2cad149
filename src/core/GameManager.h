#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// Runs the main scene.
// TODO(core): the start sequence, the island's set-up and transfer, and the periodic checks.
class GameManager : public Singleton<GameManager> {
 public:
  // Runs at the end of the island's set-up.
  Action<> onInit;
};

}  // namespace pt
