#pragma once

// A line of text over the HUD with the clocks, the database in use, the review state and the decoration
// effects, written anew every frame.

#include <string>

#include "platform/ui/Text.h"

namespace pt {

class TimeChecker : public Component {
 public:
  static std::string Describe();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Bound<Text> timeText{this, "timeText"};
  std::string shown;
};

}  // namespace pt
