#pragma once

// A ship's panel. The ship is fitted out level by level until it can reach the next island.

#include <string>

#include "world/facilities/screens/LevelledFacilityPopup.h"

namespace pt {

class ShipFacilityPopup : public LevelledFacilityPopup {
 public:
  // Names the level at which this island's ship can sail.
  static std::string GoalText();

  void UpdateDisplay() override;

 private:
  Bound<Text> shipFacilitypopupText{this, "shipFacilitypopupText"};
  Bound<Image> destinationImage{this, "destinationImage"};
  Bound<Text> destinationName{this, "destinationName"};
};

}  // namespace pt
