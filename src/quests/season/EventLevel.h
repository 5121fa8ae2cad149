#pragma once

#include "platform/base/EnumNames.h"
#include "quests/season/SeasonEventLevelData.h"

namespace pt {

NAMED_ENUM(EventRewardPhase, None = -1, NotReady, WaitForReward, Completed);

// The saved state of one level of the season track.
// TODO(quests/season): claiming the two rewards.
class EventLevel {
 public:
  EventRewardPhase freeRewardPhase = EventRewardPhase::NotReady;
  EventRewardPhase passRewardPhase = EventRewardPhase::NotReady;

  RECORD_FIELDS(freeRewardPhase, passRewardPhase);

  // Bound again by position after a load.
  const SeasonEventLevelData* seasonEventLevelData = nullptr;

  EventLevel() = default;
  explicit EventLevel(const SeasonEventLevelData* row) : seasonEventLevelData(row) {}

  bool isRepeatLevel() const;
};

}  // namespace pt
