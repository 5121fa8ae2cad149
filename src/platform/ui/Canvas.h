#pragma once

// A `Layer` of a layout. It covers the screen and is drawn by its order alone, wherever its object hangs: it
// is hidden with the objects above it, but does not fade or move with them. World labels lie under every
// layer.

#include "platform/ui/Control.h"

namespace pt {

class Canvas : public Control {
 public:
  int order() const;

 protected:
  void OnAttach() override;
};

}  // namespace pt
