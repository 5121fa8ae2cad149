#pragma once

// Shows one of its children, picked anew each time it appears.

#include "platform/scene/Component.h"

namespace pt {

class RandomCat : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace pt
