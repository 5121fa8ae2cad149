#pragma once

#include <string>

namespace pt {

// What one of the player's facilities goes on paying while a friend's island is shown.
struct FacilityEarningData {
  std::string key;
  double earningGold = 0;
  float interval = 0;
  float leftTime = 0;
};

}  // namespace pt
