/*
 * Makes a tap on the box select the field and then asks MainUI to hold back touches.
 */
#include "ui/popups/FieldEditPopup.h"

#include "ui/hud/MainUI.h"

namespace pt {

void FieldEditPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  nameEditAreaButton->onClick.Set(this, [this] {
    SelectInputField();
    MainUI::PreventTouchUntil(10);
  });
}

}  // namespace pt
