#pragma once

// The mini-games' manager, as far as the rest of the game asks it anything yet.
// TODO(quests/mini_game): the games themselves, their events and windows, the free plays and the app version
// an event needs; the game sets the flag below as it starts and clears it as it ends.

#include "platform/base/ProcessState.h"

namespace pt {

class MiniGameManager {
 public:
  // A mini-game runs. It draws on its own, so the island's frame rate tells nothing meanwhile.
  static bool IsMiniGamePlaying() { return *isMiniGamePlaying; }
  static void SetMiniGamePlaying(bool playing) { *isMiniGamePlaying = playing; }

 private:
  static inline ProcessState<bool> isMiniGamePlaying;
};

}  // namespace pt
