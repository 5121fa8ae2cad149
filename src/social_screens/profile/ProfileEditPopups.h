#pragma once

// The two editors of the own profile: the nickname, the first for nothing and every later one for gems, and
// the message.

#include "ui/popups/FieldEditPopup.h"

namespace pt {

class ProfileNameEditPopup : public FieldEditPopup {
 public:
  static constexpr int ChangePrice = 200;

  void OnClickConfirmButton() override;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  bool firstSetNickname = true;
  bool needGem = false;
};

class ProfileMessageEditPopup : public FieldEditPopup {
 public:
  void OnClickConfirmButton() override;

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace pt
