/*
 * Passes a pointer's click on only while the button is available, first to the listeners that all
 * buttons share, then to its own.
 */
#include "platform/ui/Button.h"

#include "platform/base/ProcessState.h"

namespace pt {
namespace {

ProcessState<Action<Button&>> anyClick;

}  // namespace

Action<Button&>& Button::onAnyClick() { return *anyClick; }

void Button::Click() {
  if (!IsAvailable()) return;
  onAnyClick()(*this);
  onClick();
}

void Button::OnAttach() {
  Selectable::OnAttach();
  pointer().onClick.Add(this, &Button::Click);
}

}  // namespace pt
