#pragma once

// A button with one listener at a time.

#include "platform/ui/Button.h"

namespace pt {

class ExButton : public Component {
 public:
  Bound<Button> button{this, ""};

  // Replaces the listener, and blocks touches now: a button that changes its meaning is not pressed by
  // accident.
  void AddListener(const Action<>& call);
  void Disable() { SetInteractable(false); }
  void SetInteractable(bool interactable) { button->SetEnabled(interactable); }
};

}  // namespace pt
