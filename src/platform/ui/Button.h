#pragma once

// A button. The kit draws its press and its greyed look.

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace pt {

class Button : public Selectable {
 public:
  Action<> onClick;
  // Hears of every button's click before that button's own handlers do: the place for the click sound.
  static Action<Button&>& onAnyClick();

  // As if the player had tapped it: nothing happens while it is switched off.
  void Click();
  // The button's face.
  Ref<Image> targetGraphic() const { return object().GetComponent<Image>(); }

 protected:
  void OnAttach() override;
};

}  // namespace pt
