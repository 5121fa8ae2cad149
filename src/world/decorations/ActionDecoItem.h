#pragma once

#include "platform/scene/Component.h"

namespace pt {

// A decoration that a cat can use.
// TODO(world/decorations): its seat and its animation.
class ActionDecoItem : public Component {};

}  // namespace pt
