#pragma once

// Something that is on or off. Below a ToggleGroup, turning one on turns the others off.

#include "platform/ui/Selectable.h"

namespace pt {

class Toggle : public Selectable {
 public:
  Action<bool> onChanged;

  bool isOn() const;
  // Raises onChanged when the value changes, on this toggle and on any that the group turns off.
  void SetOn(bool on) { Change(on, true); }
  void SetOnWithoutNotify(bool on) { Change(on, false); }

 protected:
  void OnAttach() override;

 private:
  void Flip();
  void Change(bool on, bool notify);
};

// A layout asks for one with `widgets: "ToggleGroup"` on the item that holds the toggles.
class ToggleGroup : public Control {
 public:
  // Whether a tap may turn off the toggle that is on.
  bool allowSwitchOff = false;

  std::vector<Ref<Toggle>> Toggles() const;
};

}  // namespace pt
