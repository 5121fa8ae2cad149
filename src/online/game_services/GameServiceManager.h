#pragma once

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/base/Bytes.h"

namespace pt {

// TODO(online/game_services): the platform's saved games.
class GameServiceManager : public PersistentSingleton<GameServiceManager> {
 public:
  Bytes GetBytes() const { return {}; }
};

}  // namespace pt
