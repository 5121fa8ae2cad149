#include "cats/interaction/CatInteraction.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatInteraction);

}  // namespace pt
