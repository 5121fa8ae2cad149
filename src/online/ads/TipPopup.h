#pragma once

// Lets the player leaf through the tips of the house ad.

#include <string>

#include "platform/ui/Image.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class TipPopup : public DialogPopup {
 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void SetTip(const std::string& id);
  void Turn(int step);

  Bound<Image> tipImage{this, "tipImage"};
  Bound<Text> pageText{this, "pageText"};
  Bound<Button> prevButton{this, "prevButton"};
  Bound<Button> nextButton{this, "nextButton"};
  int currentIndex = 0;
};

}  // namespace pt
