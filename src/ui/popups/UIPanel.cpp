/*
 * Switches a panel's object on or off before calling OnShow or OnHide, with the back-key stack
 * following through OnEnable and OnDisable; Close adds OnClose last.
 */
#include "ui/popups/UIPanel.h"

#include "ui/popups/BackButtonHandler.h"

namespace pt {

void UIPanel::OnEnable() {
  if (closeOnBackButtonDown) BackButtonHandler::Instance()->AddOpenedUI(&object());
}

void UIPanel::OnDisable() {
  if (const Ref<BackButtonHandler> stack = BackButtonHandler::Find()) stack->RemoveOpenedUI(&object());
}

void UIPanel::Show(bool visible) {
  SetActive(visible);
  visible ? OnShow() : OnHide();
}

void UIPanel::Close() {
  Show(false);
  OnClose();
}

}  // namespace pt
