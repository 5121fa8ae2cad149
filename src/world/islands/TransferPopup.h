#pragma once

// Shows what the next island holds, and sets sail when the player confirms.

#include <string>

#include "ui/popups/ConfirmPopup.h"

namespace pt {

class TransferPopup : public ConfirmPopup {
 public:
  // The lines about the next island, which the island's screen shows too.
  static std::string GreetingText(std::string_view key);
  static std::string NewFacilitiesText();
  static std::string NewRoomsText();

 protected:
  void OnShow() override;

 private:
  Bound<Text> nextIslandText{this, "nextIslandText"};
  Bound<Image> nextIslandThumbnail{this, "nextIslandThumbnail"};
  Bound<Text> transferDescMainText{this, "transferDescMainText"};
  Bound<Text> transferDescSubText0{this, "transferDescSubText0"};
  Bound<Text> transferDescSubText1{this, "transferDescSubText1"};
};

}  // namespace pt
