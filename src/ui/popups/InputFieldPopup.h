#pragma once

// Asks for one line of text.

#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class InputFieldPopup : public ConfirmPopup {
 public:
  std::string title;
  // Gets the text when the player confirms.
  Action<const std::string&> callback;

  void SelectInputField() { inputField->Select(); }
  // Brings back as much of the HUD as suits what is open under a text dialog.
  static void RestoreHud();

 protected:
  void OnCreate() override;
  void OnShow() override;

  Bound<TextInput> inputField{this, "inputField"};

 private:
  Bound<Button> editAreaButton{this, "editAreaButton", Need::Optional};
};

}  // namespace pt
