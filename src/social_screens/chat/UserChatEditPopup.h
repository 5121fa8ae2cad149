#pragma once

// A roomier editor for a chat line: it fills the chat screen's input and leaves the sending to the screen.

#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class UserChatEditPopup : public ConfirmPopup {
 public:
  void OnClickConfirmButton() override;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<TextInput> nameInputField{this, "nameInputField"};
  Bound<Button> nameEditAreaButton{this, "nameEditAreaButton"};
};

}  // namespace pt
