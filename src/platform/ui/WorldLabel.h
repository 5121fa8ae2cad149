#pragma once

// Keeps its item over the world position of its object, as the main camera sees it: the item's pivot, which
// is the middle of its lower edge, lands on that point. Move the object in world units, as you would a model.

#include "platform/ui/Control.h"

namespace pt {

class WorldLabel : public Control {
 protected:
  void OnAttach() override;

 private:
  void Project();

  float nearDistance = 0;
};

}  // namespace pt
