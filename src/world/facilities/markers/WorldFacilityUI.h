#pragma once

// The label over the facility whose panel is open: the time to its next payout, and the amounts that rise
// from it.

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class Facility;

class WorldFacilityUI : public Component {
 public:
  void Show(Ref<Facility> shown);
  void Close();
  // `percent` is the level bonus's multiplier.
  void DisplayGoldBonusUI(float percent, Vec3 position);

 protected:
  void OnUpdate() override;

 private:
  void DisplayGold(double gold);
  void Rise(std::string_view layout, const std::string& text, Vec3 position);

  Bound<Image> progressBar{this, "progressBar"};
  Bound<Text> timeText{this, "timeText"};
  Ref<Facility> facility;
};

}  // namespace pt
