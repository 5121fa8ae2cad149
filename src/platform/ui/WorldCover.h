#pragma once

// Marks a full-screen Icon, such as a backdrop's blur. While it is opaque the world behind it is not drawn,
// which leaves the whole frame to the screen on top.

#include "platform/ui/Control.h"

namespace pt {

class WorldCover : public Control {
 protected:
  void OnAttach() override;

 private:
  bool IsOpaque() const;
};

}  // namespace pt
