#pragma once

// A roomier editor for a chat line: it fills the chat screen's input and leaves the sending to the screen.

#include "ui/popups/FieldEditPopup.h"

namespace pt {

class UserChatEditPopup : public FieldEditPopup {
 public:
  void OnClickConfirmButton() override;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
};

}  // namespace pt
