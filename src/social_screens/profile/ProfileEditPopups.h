#pragma once

// The two editors of the own profile: the nickname, the first for nothing and every later one for gems, and
// the message.

#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class ProfileNameEditPopup : public ConfirmPopup {
 public:
  static constexpr int ChangePrice = 200;

  void OnClickConfirmButton() override;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<TextInput> nameInputField{this, "nameInputField"};
  Bound<Button> nameEditAreaButton{this, "nameEditAreaButton"};
  bool firstSetNickname = true;
  bool needGem = false;
};

class ProfileMessageEditPopup : public ConfirmPopup {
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
