#pragma once

#include <string>

#include "platform/base/RecordFields.h"

namespace pt {

// One level of the season track, with the keys of its two rewards.
struct SeasonEventLevelData {
  int level = 0;
  std::string freeReward;
  std::string passReward;

  RECORD_FIELDS(level, freeReward, passReward);
};

}  // namespace pt
