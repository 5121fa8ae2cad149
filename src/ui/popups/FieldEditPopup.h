#pragma once

// A dialog around one text field. Its layout lays a button over the field's whole box, since the field itself
// is only as tall as its line: a tap anywhere on the box gives the field the keyboard.

#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class FieldEditPopup : public ConfirmPopup {
 public:
  void SelectInputField() { nameInputField->Select(); }

 protected:
  void OnCreate() override;

  Bound<TextInput> nameInputField{this, "nameInputField"};

 private:
  Bound<Button> nameEditAreaButton{this, "nameEditAreaButton"};
};

}  // namespace pt
