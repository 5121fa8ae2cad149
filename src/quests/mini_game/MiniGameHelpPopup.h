#pragma once

// How a mini-game is played, in a picture and a few lines.

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class MiniGameHelpPopup : public Popup {
 public:
  void Show(const std::string& gameId);

 private:
  Bound<Text> helpMainText{this, "helpMainText"};
  Bound<Image> helpImage{this, "helpImage"};
  Bound<Text> helpImageText{this, "helpImageText"};
};

}  // namespace pt
