#include "tutorial/TutorialManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(TutorialManager);

}  // namespace pt
