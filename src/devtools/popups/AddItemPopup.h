#pragma once

// Grants any inventory item or costume part by its key and a count, for the developer build.

#include "platform/ui/TextInput.h"
#include "ui/popups/Popup.h"

namespace pt {

class AddItemPopup : public Popup {
 public:
  void SetMode(bool costume) { isCostume = costume; }
  void OnClickOKButton();

  bool isCostume = false;

 protected:
  void OnShow() override;

 private:
  Bound<TextInput> idInputField{this, "idInputField"};
  Bound<TextInput> countInputField{this, "countInputField"};
  Bound<Button> okButton{this, "okButton"};
  Bound<Text> modeText{this, "modeText", Need::Optional};
};

}  // namespace pt
