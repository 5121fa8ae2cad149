#include "shop/ShopManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(ShopManager);

}  // namespace pt
