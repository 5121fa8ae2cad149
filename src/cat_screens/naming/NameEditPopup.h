#pragma once

// Names a cat: for nothing when it moves in, and for gold later.

#include <memory>

#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CatData;

class NameEditPopup : public ConfirmPopup {
 public:
  std::shared_ptr<CatData> data;
  bool invite = false;

  void SelectInputField() { nameInputField->Select(); }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnConfirm();
  void ChangeName();

  Bound<TextInput> nameInputField{this, "nameInputField"};
  Bound<Button> nameEditAreaButton{this, "nameEditAreaButton"};
  Bound<Image> portrait{this, "portrait"};
  double cost = 0;
};

}  // namespace pt
