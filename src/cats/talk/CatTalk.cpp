#include "cats/talk/CatTalk.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatTalk);

}  // namespace pt
