#pragma once

#include "cats/animation/CatAnimState.h"
#include "foundation/singletons/Singleton.h"

namespace pt {

// The island's cats.
// TODO(cats): spawning, inviting and item effects.
class CatManager : public Singleton<CatManager> {
 public:
  // What the residents and the completed decoration sets add to the income; nothing on a friend's island.
  static float GetTotalCatGoldBonus();
  static std::vector<CatAnimState> AllPoses();
};

}  // namespace pt
