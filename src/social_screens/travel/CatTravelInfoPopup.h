#pragma once

// How cat travel works: where a cat goes, how long it is away, and what it brings home.

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class CatTravelInfoPopup : public Popup {
 public:
  // The name is not shown: the window tells of every cat alike.
  void Show(const std::string& catName);
  using Popup::Show;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<Text> travelText{this, "travelText"};
  Bound<Text> restText{this, "restText"};
  Bound<Button> okButton{this, "okButton"};
};

}  // namespace pt
