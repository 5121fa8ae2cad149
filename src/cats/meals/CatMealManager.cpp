#include "cats/meals/CatMealManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatMealManager);

}  // namespace pt
