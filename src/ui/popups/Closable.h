#pragma once

// Whatever the back key can close.

#include "platform/scene/Component.h"

namespace pt {

class Closable : public Component {
 public:
  virtual void Close() = 0;
};

}  // namespace pt
