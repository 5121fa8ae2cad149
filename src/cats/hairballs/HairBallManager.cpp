#include "cats/hairballs/HairBallManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(HairBallManager);

}  // namespace pt
