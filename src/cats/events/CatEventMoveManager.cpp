#include "cats/events/CatEventMoveManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatEventMoveManager);

}  // namespace pt
