#pragma once

// Keeps its object when a scene is loaded.

#include "platform/scene/Component.h"

namespace pt {

class DontDestroy : public Component {
 protected:
  void OnStart() override;
};

}  // namespace pt
