#include "quests/season/SeasonEventManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(SeasonEventManager);

}  // namespace pt
