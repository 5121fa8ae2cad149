#pragma once

// A calculator for the developer build: the slider picks a number of hours, and the screen shows the gold
// that the island's facilities would earn in that time. Nothing is granted.

#include "platform/ui/Slider.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class ElapseTimePopup : public ConfirmPopup {
 public:
  float DefaultHours = 4;
  RECORD_FIELDS(DefaultHours)

  void CalulateTime();
  void OnSliderValueChange(float value);
  void OnSliderReleased();
  void OnClickConfirmButton() override;
  void OnClickCancelButton() override;

  float hours = 0;

 protected:
  void OnCreate() override;
  void OnStart() override { CalulateTime(); }

 private:
  Bound<Slider> timeSlider{this, "timeSlider"};
  Bound<Text> currentText{this, "currentText"};
  Bound<Text> minText{this, "minText"};
  Bound<Text> maxText{this, "maxText"};
  Bound<Text> descText{this, "descText", Need::Optional};
};

}  // namespace pt
