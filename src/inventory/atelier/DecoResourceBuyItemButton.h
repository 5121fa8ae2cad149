#pragma once

// One material for gems at the atelier: its picture and name on a button that buys the shop's pack of it.

#include "foundation/catalogue/SearchTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class DecoResourceBuyItemButton : public Component {
 public:
  Bound<Button> button{this, ""};

  void SetResource(DecoResource resource);
  // Replaces what a press does.
  void RegisterCallback(const Action<>& action);
  void RemoveCallback() { button->onClick.Clear(); }

 private:
  Bound<Image> ResourceIcon{this, "ResourceIcon"};
  Bound<Text> resourceText{this, "resourceText"};
};

}  // namespace pt
