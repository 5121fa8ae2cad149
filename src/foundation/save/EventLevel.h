#pragma once

#include "foundation/catalogue/SeasonEventLevelData.h"
#include "platform/base/EnumNames.h"

namespace pt {

NAMED_ENUM(EventRewardPhase, None = -1, NotReady, WaitForReward, Completed);

// The saved state of one level of the season track: whether each of its two rewards is out of reach, waiting
// or taken. Reaching a level offers both; the repeat level after the last offers its first again and again,
// for points.
class EventLevel {
 public:
  EventRewardPhase freeRewardPhase = EventRewardPhase::NotReady;
  EventRewardPhase passRewardPhase = EventRewardPhase::NotReady;

  RECORD_FIELDS(freeRewardPhase, passRewardPhase);

  // Bound again by position after a load.
  const SeasonEventLevelData* seasonEventLevelData = nullptr;

  EventLevel() = default;
  explicit EventLevel(const SeasonEventLevelData* row) : seasonEventLevelData(row) {}

  void Init(const SeasonEventLevelData* row) { seasonEventLevelData = row; }
  bool isRepeatLevel() const;
  // The points at which the level is reached.
  int Threshold() const;
  bool IsLevelReached() const;
  // Offers what a reached level holds. Nothing goes back.
  void RefreshRewardPhase();
  // Each marks its reward taken before granting it, since granting writes the save.
  void GiveFreeReward();
  void GivePassReward();
};

}  // namespace pt
