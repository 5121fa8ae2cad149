#pragma once

// A play held still: go on with it, or leave it (which asks first).

#include "ui/popups/Popup.h"

namespace pt {

class MiniGamePausePopup : public Popup {
 protected:
  void OnCreate() override;

 private:
  void OnContinueButtonClick();
  void OnExitButtonClick();

  Bound<Button> continueButton{this, "continueButton"};
  Bound<Button> exitButton{this, "exitButton"};
};

}  // namespace pt
