/*
 * Registers the two kinds of mesh source and has the navigation mesh marked stale whenever one is
 * enabled or disabled.
 */
#include "platform/navigation/NavArea.h"

#include "platform/navigation/NavWorld.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(NavArea);
REGISTER_COMPONENT(NavLink);

void NavSource::OnEnable() { NavWorld::Instance().InvalidateMesh(); }
void NavSource::OnDisable() { NavWorld::Instance().InvalidateMesh(); }

}  // namespace pt
