/*
 * Assigns the click action instead of adding to it, then blocks touches.
 */
#include "ui/widgets/ExButton.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"

namespace pt {

REGISTER_COMPONENT(ExButton);

void ExButton::AddListener(const Action<>& call) {
  button->onClick = call;
  MainUI::PreventTouchUntil();
}

}  // namespace pt
