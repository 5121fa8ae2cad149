#pragma once

// A few words about a kind of cat.

#include <string>

#include "platform/ui/Image.h"
#include "ui/popups/Popup.h"

namespace pt {

class AdditionalCatInfoPopup : public Popup {
 public:
  // Takes the kind's key.
  virtual void Show(const std::string& catName);

 private:
  Bound<Image> catThumnail{this, "catThumnail"};
  Bound<Text> nameText{this, "titleText"};
  Bound<Text> contentsText{this, "contentsText"};
};

}  // namespace pt
