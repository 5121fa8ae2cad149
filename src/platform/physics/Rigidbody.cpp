/*
 * Registers the component and keeps it in the physics world's dynamics for as long as it is
 * enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::OnEnable() { PhysicsWorld::Instance().dynamics().Add(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().dynamics().Remove(*this); }

}  // namespace pt
