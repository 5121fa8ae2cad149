#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// The player's quests, and the hooks through which other features report progress.
// TODO(quests): the main and daily quests, the quest actions and the other hooks.
class QuestManager : public Singleton<QuestManager> {
 public:
  Action<> onCatLevelUp;
  Action<> onAddCostume;
  Action<> onShowRewardedAd;
  Action<const std::string&> onGetDecoRecipe;
};

}  // namespace pt
