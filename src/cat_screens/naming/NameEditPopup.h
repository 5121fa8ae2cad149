#pragma once

// Names a cat: for nothing when it moves in, and for gold later.

#include <memory>

#include "ui/popups/FieldEditPopup.h"

namespace pt {

class CatData;

class NameEditPopup : public FieldEditPopup {
 public:
  std::shared_ptr<CatData> data;
  bool invite = false;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnConfirm();
  void ChangeName();

  Bound<Image> portrait{this, "portrait"};
  double cost = 0;
};

}  // namespace pt
