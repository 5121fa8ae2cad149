#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// The season event.
class SeasonEventManager : public Singleton<SeasonEventManager> {
 public:
  // TODO(quests/season): the current season, its quests, and the phases of its track.
  std::string CurrentSeasonName() const { return ""; }
  void RefreshRewardPhase() {}

  std::string seasonEventPointKey() const { return "Season_" + CurrentSeasonName() + ".seasonEventPoint"; }
  std::string seasonEventPassKey() const { return "Season_" + CurrentSeasonName() + ".seasonEventPass"; }
};

}  // namespace pt
