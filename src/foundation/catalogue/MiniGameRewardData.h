#pragma once

#include <string>

#include "platform/base/RecordFields.h"

namespace pt {

// A milestone of the mini-game: the total score that reaches it, and its reward key.
struct MiniGameRewardData {
  int score = 0;
  std::string reward;

  RECORD_FIELDS(score, reward);
};

}  // namespace pt
