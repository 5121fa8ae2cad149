/*
 * Registers the badge component, whose methods are all inline in its class.
 */
#include "ui/widgets/NotificationIcon.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(NotificationIcon);

}  // namespace pt
