#pragma once

// The base of the controls that the player works. One can be switched off in two ways, which the game uses
// for different reasons: by disabling the component, or by making it non-interactable. Either greys it.

#include "platform/ui/Control.h"
#include "platform/ui/PointerHandler.h"

namespace pt {

class Selectable : public Control {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  PointerHandler& pointer() const { return PointerHandler::On(object()); }

 protected:
  bool IsAvailable() const { return enabled() && interactable_; }
  void OnAttach() override;
  void Refresh() override;

 private:
  bool interactable_ = true;
};

}  // namespace pt
