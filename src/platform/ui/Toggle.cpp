/*
 * Keeps a toggle's state in its item's checked flag; taps and setters alike end in Change, which
 * turns the group's other toggles off before this one goes on.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/items/NodeItem.h"

namespace pt {

bool Toggle::isOn() const { return item().checked(); }

void Toggle::OnAttach() {
  Selectable::OnAttach();
  pointer().onClick.Add(this, &Toggle::Flip);
}

void Toggle::Flip() {
  const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>();
  const bool mustStayOn = isOn() && group && !group->allowSwitchOff;
  if (IsAvailable() && !mustStayOn) SetOn(!isOn());
}

void Toggle::Change(bool on, bool notify) {
  if (on == isOn()) return;
  if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); on && group) {
    // The list may hold this toggle too, but it is still off here, so its own call returns at
    // once.
    for (const Ref<Toggle>& other : group->Toggles()) other->Change(false, notify);
  }
  item().SetChecked(on);
  if (notify) onChanged(on);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  return object().GetComponentsInChildren<Toggle>(Search::All);
}

}  // namespace pt
