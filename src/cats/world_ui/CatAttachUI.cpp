#include "cats/world_ui/CatAttachUI.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatAttachUI);

}  // namespace pt
