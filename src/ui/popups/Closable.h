#pragma once

// Whatever the back key can close.

#include "platform/scene/Component.h"

namespace pt {

class Closable : public Component {
 public:
  virtual void Close() = 0;
  // A message that only waits to fade, and takes no input, leaves the back key to the screen under it.
  virtual bool TakesBackKey() const { return true; }
};

}  // namespace pt
