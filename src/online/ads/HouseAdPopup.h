#pragma once

// The game's own ad, for when the network has none: half a minute of tips, and then the reward.

#include "platform/ui/Image.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class HouseAdPopup : public DialogPopup {
 public:
  static constexpr float AdSeconds = 30;
  static constexpr float TipSeconds = 10;

  // Asks whether to stop. Even a yes closes the ad only once it has run out.
  void ConfirmClose();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Routine Play();
  void NextTip();

  Bound<Text> timerText{this, "timerText"};
  Bound<Image> timerBar{this, "timerBar"};
  Bound<Image> adImage{this, "adImage"};
  Bound<Button> adCloseButton{this, "adCloseButton"};
};

}  // namespace pt
