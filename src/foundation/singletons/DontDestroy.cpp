/*
 * Marks the object from the start hook, not during its creation.
 */
#include "foundation/singletons/DontDestroy.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(DontDestroy);

void DontDestroy::OnStart() { object().KeepAcrossScenes(); }

}  // namespace pt
