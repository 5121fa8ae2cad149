/*
 * Shows a control's state on its item: it greys out unless the component is enabled and
 * interactable, and looks pressed only while a pointer is on it and it is available.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/items/NodeItem.h"

namespace pt {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Refresh();
}

void Selectable::OnAttach() {
  // The item's own state at attachment replaces the default of true.
  interactable_ = item().available();
  pointer().onEnter.Add(this, [this] { item().SetPressed(IsAvailable()); });
  pointer().onLeave.Add(this, [this] { item().SetPressed(false); });
}

void Selectable::Refresh() { item().SetAvailable(IsAvailable()); }

}  // namespace pt
