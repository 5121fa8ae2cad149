#pragma once

#include "platform/scene/Component.h"

namespace pt {

// On the main camera: what is laid over the finished picture of the world, under the screens.
class PostEffects : public Component {
 public:
  bool vignette = false;
  bool overlayOn = false;
  Color overlayColor{0};

  RECORD_FIELDS(vignette, overlayOn, overlayColor)
};

}  // namespace pt
